#pragma once
// Components made by class name through the class factory: "Component",
// "Screen", "Label", "Button", "Slider", "Scrollbar", "Hottip", "Edit",
// "ListBox" and "ComboBox" are registered on first use ("Hottip" already at
// start-up), and whatever else registers a component class there is found
// too.
#include <string>

#include "gui/Component.h"

namespace corvane {

// A new component of that class with its default properties, or null when
// the name is unknown or names no component.
Component* CreateComponent(const std::string& className);
// CreateComponent for the element's "Class" attribute, then LoadFromXML.
Component* CreateComponentFromXML(const XMLElement& element);

}  // namespace corvane
