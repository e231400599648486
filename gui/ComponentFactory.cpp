/*
 * Makes components by class name through the shared class factory, registering the built-in
 * control classes on the first request. CreateComponent turns the factory's object into a
 * Component or yields null, and CreateComponentFromXML takes the class from the element's Class
 * attribute before the new component loads its properties from that element.
 */
#include "gui/ComponentFactory.h"

#include "gui/Button.h"
#include "gui/ComboBox.h"
#include "gui/Edit.h"
#include "gui/Hottip.h"
#include "gui/Label.h"
#include "gui/ListBox.h"
#include "gui/Screen.h"
#include "gui/Scrollbar.h"
#include "gui/Slider.h"
#include "text/XMLElement.h"

namespace corvane {
namespace {

void RegisterBuiltInComponents() {
  // A function-local static is initialised once, and thread-safely since C++11, so the ten
  // registrations run on the first call only.
  static const bool registered = [] {
    ClassFactory& factory = ClassFactory::Instance();
    // Registered without replacing, so that a class registered under one of
    // these names by the program stays.
    factory.RegisterFactory("Component", [] { return new Component; }, false);
    factory.RegisterFactory("Screen", [] { return new Screen; }, false);
    factory.RegisterFactory("Label", [] { return new Label; }, false);
    factory.RegisterFactory("Button", [] { return new Button; }, false);
    factory.RegisterFactory("Slider", [] { return new Slider; }, false);
    factory.RegisterFactory("Scrollbar", [] { return new Scrollbar; }, false);
    factory.RegisterFactory("Hottip", [] { return new Hottip; }, false);
    factory.RegisterFactory("Edit", [] { return new Edit; }, false);
    factory.RegisterFactory("ListBox", [] { return new ListBox; }, false);
    factory.RegisterFactory("ComboBox", [] { return new ComboBox; }, false);
    return true;
  }();
  (void)registered;
}

}  // namespace

Component* CreateComponent(const std::string& className) {
  RegisterBuiltInComponents();
  FactoryObject* object = ClassFactory::Instance().CreateByName(className);
  auto* component = dynamic_cast<Component*>(object);
  // A name registered for a class that is not a Component still yields an object; it is deleted
  // here so that the caller only ever gets a Component or null.
  if (!component) delete object;
  return component;
}

Component* CreateComponentFromXML(const XMLElement& element) {
  Component* component = CreateComponent(element.GetAttribute("Class"));
  if (component) component->LoadFromXML(element);
  return component;
}

}  // namespace corvane
