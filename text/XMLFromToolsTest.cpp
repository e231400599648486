// Documents as other programs write them (text/fixtures/xml-from-tools):
// each loads, and what a program would look up in it reads as written.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "text/XML.h"

namespace corvane {
namespace {

struct Lookup {
  const char* file;
  const char* element;    // the first element of that name
  const char* attribute;  // empty: the element's text
  std::string expected;
};

void PrintTo(const Lookup& lookup, std::ostream* out) {
  *out << lookup.file << " " << lookup.element << " " << lookup.attribute;
}

class XMLFromTools : public testing::TestWithParam<Lookup> {};

TEST_P(XMLFromTools, ReadsWhatTheToolWrote) {
  const Lookup& lookup = GetParam();
  XML document(false);
  ASSERT_TRUE(document.Load(std::string(CORVANE_XML_FIXTURES) + "/" + lookup.file));
  const XMLElement* element = document.FindElement(lookup.element);
  ASSERT_NE(element, nullptr);
  EXPECT_EQ(*lookup.attribute ? element->GetAttribute(lookup.attribute) : element->GetText(), lookup.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, XMLFromTools,
    testing::Values(
        // Inkscape breaks every tag into lines, one attribute a line.
        Lookup{"inkscape-drawing.svg", "svg", "inkscape:version", "1.2.2 (b0a8486541, 2022-12-01)"},
        Lookup{"inkscape-drawing.svg", "svg", "xmlns:svg", "http://www.w3.org/2000/svg"},
        Lookup{"inkscape-drawing.svg", "rect", "style", "fill:#2040c0;stroke:none;stroke-width:0.264583"},
        Lookup{"inkscape-drawing.svg", "sodipodi:namedview", "inkscape:zoom", "11.313708"},
        Lookup{"inkscape-drawing.svg", "tspan", "", "Stack"},
        // The freedesktop MIME database: a DOCTYPE, comments holding > and
        // tags, UTF-8 text.
        Lookup{"mime-database.xml", "glob", "pattern", "*.c"},
        Lookup{"mime-database.xml", "mime-info", "xmlns", "http://www.freedesktop.org/standards/shared-mime-info"},
        Lookup{"mime-database.xml", "comment", "", "C source code"},
        // > and !-- inside quoted values.
        Lookup{"quoted-angles.xml", "rule", "test", "count > 3"},
        Lookup{"quoted-angles.xml", "rule", "then", "x->y"},
        Lookup{"quoted-angles.xml", "rule", "note", "a < b, b > c"},
        // Entities and character references, in values and in text.
        Lookup{"references.xml", "string", "id", "caf\xC3\xA9"},
        Lookup{"references.xml", "string", "value", "Caf\xC3\xA9 & Bar"},
        Lookup{"references.xml", "string", "", "Caf\xC3\xA9 & Bar"},
        // Processing instructions beside the declaration.
        Lookup{"declarations.xml", "book", "title", "Blocks"},
        Lookup{"declarations.xml", "catalog", "version", "2"},
        // A script in CDATA with < && > and a "]]" of its own.
        Lookup{"script-cdata.xml", "script", "", "\n    if (a < b && c > d) { run(\"]]\"); }\n  "},
        Lookup{"script-cdata.xml", "style", "", "p > b { color: red; }"},
        // Tabs, CR LF and white space around '=' and before '>'.
        Lookup{"whitespace.xml", "settings", "version", "3"},
        Lookup{"whitespace.xml", "size", "height", "480"},
        Lookup{"whitespace.xml", "title", "", "Stackraid"},
        // ISO-8859-1: references are single bytes like the text around them.
        Lookup{"latin1.xml", "word", "text", "L\xE4nge"},
        Lookup{"latin1.xml", "word", "same", "L\xE4nge"},
        Lookup{"latin1.xml", "word", "", "Stra\xDF" "e \xDF"}));

TEST(XMLFromToolsDocument, ProcessingInstructionsLeaveTheDeclarationAlone) {
  XML document(false);
  ASSERT_TRUE(document.Load(std::string(CORVANE_XML_FIXTURES) + "/declarations.xml"));
  EXPECT_EQ(document.Header().GetAttribute("standalone"), "yes");
  EXPECT_EQ(document.Header().GetAttribute("href"), "");
  ASSERT_EQ(document.Elements().size(), 1u);
  EXPECT_EQ(document.Elements().front()->Children().size(), 2u);
}

}  // namespace
}  // namespace corvane
