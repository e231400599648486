// A component's properties written to and read from XML attributes.
#include <gtest/gtest.h>

#include "gui/Component.h"
#include "text/XMLElement.h"

namespace corvane {
namespace {

TEST(ComponentXmlTest, PropertiesSurviveARoundTrip) {
  // The caption holds quotes and an ampersand, characters that XML attribute text has to escape,
  // so the test checks that such a caption survives the round trip.
  Component original(-5, 12, 200, 40, "Name: \"Eagle\" & co", 77);
  original.SetEdge(gui_edge::Inset | gui_edge::TileBackground, ~0u);
  original.SetStyle(0x80000001u, ~0u);  // the sign bit marks horizontal controls
  original.SetFlags(gui_flags::TabStop | gui_flags::Hidden, ~0u);
  original.SetTextAlignment(gui_align::Right | gui_align::Bottom);
  XMLElement element("Component");
  original.SaveToXML(element);
  EXPECT_EQ(element.GetAttribute("Class"), "Component");
  // 0x80000001 as an int32_t is -2147483647.
  EXPECT_EQ(element.GetAttribute("Style"), "-2147483647");
  EXPECT_EQ(element.GetAttribute("X"), "-5");

  Component loaded;
  loaded.LoadFromXML(element);
  EXPECT_EQ(loaded.GetX(), -5);
  EXPECT_EQ(loaded.GetY(), 12);
  EXPECT_EQ(loaded.GetWidth(), 200);
  EXPECT_EQ(loaded.GetHeight(), 40);
  EXPECT_EQ(loaded.GetCaption(), "Name: \"Eagle\" & co");
  EXPECT_EQ(loaded.GetId(), 77);
  EXPECT_EQ(loaded.GetEdge(), gui_edge::Inset | gui_edge::TileBackground);
  EXPECT_EQ(loaded.GetClientRect().left, 2) << "the borders of the loaded edge";
  EXPECT_EQ(loaded.GetStyle(), 0x80000001u);
  EXPECT_EQ(loaded.GetFlags(), gui_flags::TabStop | gui_flags::Hidden);
  EXPECT_EQ(loaded.GetTextAlignment(), gui_align::Right | gui_align::Bottom);

  // Saving the loaded component again must give the same attributes with the same values, in the
  // same order.
  XMLElement again("Component");
  loaded.SaveToXML(again);
  ASSERT_EQ(again.AttributeCount(), element.AttributeCount());
  for (size_t i = 0; i < element.AttributeCount(); ++i) EXPECT_EQ(again.AttributeAt(i), element.AttributeAt(i));
}

TEST(ComponentXmlTest, AttributesWrittenInOrderAndAClassKept) {
  Component component(1, 2, 3, 4, "c", 5);
  XMLElement element("Button");
  // Setting Class first puts it ahead of the attributes that SaveToXML adds, and SaveToXML keeps
  // its value.
  element.SetAttribute("Class", "Button");
  component.SaveToXML(element);
  std::vector<std::string> names;
  for (size_t i = 0; i < element.AttributeCount(); ++i) names.emplace_back(element.AttributeAt(i).first);
  EXPECT_EQ(names, (std::vector<std::string>{"Class", "ID", "HottipID", "X", "Y", "Width", "Height", "Caption", "Edge",
                                             "Style", "Flags", "TextAlignment"}));
  EXPECT_EQ(element.GetAttribute("Class"), "Button");
}

TEST(ComponentXmlTest, MissingOrUnreadableAttributesReadAsZero) {
  // The constructor's 9s and "old" show that LoadFromXML overwrites every property, even those
  // whose attribute is missing.
  Component component(9, 9, 9, 9, "old", 9);
  component.SetTextAlignment(gui_align::Center);
  XMLElement element("Component");
  element.SetAttribute("Width", "wide");
  // "wide" has no leading digits and reads as 0; "30px" reads as 30, because parsing stops at the
  // first letter.
  element.SetAttribute("Height", "30px");
  component.LoadFromXML(element);
  EXPECT_EQ(component.GetX(), 0);
  EXPECT_EQ(component.GetWidth(), 0);
  EXPECT_EQ(component.GetHeight(), 30);
  EXPECT_EQ(component.GetCaption(), "");
  EXPECT_EQ(component.GetId(), 0);
  EXPECT_EQ(component.GetTextAlignment(), 0u);
}

}  // namespace
}  // namespace corvane
