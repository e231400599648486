/*
 * Tests for the XML parser and its element API, checked by rendering trees into compact strings. A
 * table of parse cases feeds raw text to a non-validating document and compares the rendered tree
 * and the lines captured by ViewerListener, in order, with what each case expects. The remaining
 * tests cover Load replacing a document, missing and oversized files, UTF-16 input, FindElement
 * order, deep copies, text escaping, attribute overwriting, and trees deep enough to break
 * recursive code. Each test builds its own document and directory, so none depends on another's
 * state.
 */
#include "text/XML.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/ViewerListener.h"
#include "text/TestDirectory.h"

namespace corvane {
namespace {

// Each pair is bracketed in the element's own order, so comparisons also check that an overwritten
// attribute keeps its position.
std::string AttributeList(const XMLElement& element) {
  std::string out;
  for (size_t i = 0; i < element.AttributeCount(); ++i) {
    const auto [name, value] = element.AttributeAt(i);
    out += "[" + std::string(name) + "=" + std::string(value) + "]";
  }
  return out;
}

// A compact picture of a subtree: name[attribute=value]..."text"{children},
// with C"text" for CDATA text.
std::string Dump(const XMLElement& element) {
  // The name comes first, then attributes, then text, then children; for example "a[x=1]\"t\"{b}".
  std::string out = element.GetName() + AttributeList(element);
  // CDATA text is always quoted after a C, even when empty, so empty CDATA still differs from an
  // element with no text.
  if (element.IsCData()) out += "C";
  if (element.IsCData() || !element.GetText().empty()) out += "\"" + element.GetText() + "\"";
  if (!element.Children().empty()) {
    out += "{";
    for (const auto& child : element.Children()) {
      // Comparing addresses with the first child puts commas only between children, giving
      // "a{b{c},d}" for nested input.
      if (&child != &element.Children().front()) out += ",";
      out += Dump(*child);
    }
    out += "}";
  }
  return out;
}

// The declaration's attributes after a '?', then each top-level element.
std::string Dump(const XML& document) {
  std::string out;
  // The header appears only when the declaration gave it attributes, so a document without one
  // renders as its elements alone.
  if (document.Header().AttributeCount() > 0) out = "?" + AttributeList(document.Header());
  for (const auto& element : document.Elements()) {
    // One space separates the header part from each top-level element, as in "?[version=1.0] a".
    if (!out.empty()) out += " ";
    out += Dump(*element);
  }
  return out;
}

// One table row: the title names the case, parses is the expected return of Parse, and loggedLines
// are the captured log lines, in order.
struct ParseCase {
  const char* title;
  std::string document;
  bool parses;
  std::string tree;  // Dump of the document afterwards
  std::vector<std::string> loggedLines;
};

// gtest calls this to name a failing parameter, so reports show the title instead of the struct's
// bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.title; }

class ParseCases : public testing::TestWithParam<ParseCase> {
 protected:
  test::ViewerListener viewer;
};

// Parse gets the text's pointer and length; in each failing row the expected tree is "", so a
// failed parse leaves no elements behind.
TEST_P(ParseCases, BuildsTreeOrLogs) {
  const ParseCase& c = GetParam();
  ASSERT_TRUE(viewer.IsListening());
  XML document(false);
  EXPECT_EQ(document.Parse(c.document.data(), c.document.size()), c.parses);
  EXPECT_EQ(Dump(document), c.tree);
  EXPECT_EQ(viewer.Lines(), c.loggedLines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseCases,
    testing::Values(
        ParseCase{"quoted values keep their spaces", "<a x=\"1 2\" y='3'/>", true, "a[x=1 2][y=3]", {}},
        ParseCase{"a wider separator is one separator", "<a x=\"1\"  y=2   z='3'/>", true, "a[x=1][y=2][z=3]", {}},
        ParseCase{"line breaks and tabs separate too", "<a\n\tx=\"1\"\r\n  y='2'\n/>", true, "a[x=1][y=2]", {}},
        ParseCase{"white space before a closing tag's end", "<svg></svg\n>", true, "svg", {}},
        ParseCase{"white space around =", "<a x = \"1\" y\t=\n'2'/>", true, "a[x=1][y=2]", {}},
        ParseCase{"line breaks and tabs in a value become spaces",
                  "<a x=\"1\r\n2\t3\n4\r5\" y=\"&#10;\"/>", true, "a[x=1 2 3 4 5][y=\n]", {}},
        ParseCase{"a quoted value holds >", "<a x=\"1 > 0\" y='>'>t</a>", true, "a[x=1 > 0][y=>]\"t\"", {}},
        ParseCase{"a space before the slash", "<a x=\"1\" />", true, "a[x=1]", {}},
        ParseCase{"a repeated attribute overwrites", "<a x=\"1\" y=\"2\" x=\"3\"/>", true, "a[x=3][y=2]", {}},
        ParseCase{"attribute values decode one level", "<a x=\"&lt;&amp;lt;&#65;&#x42;\"/>", true, "a[x=<&lt;AB]", {}},
        ParseCase{"character references are UTF-8", "<a>&#233;&#x20AC;&#128512;</a>", true,
                  "a\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\"", {}},
        ParseCase{"in an ISO-8859-1 document they are bytes",
                  "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a x=\"&#xe9;\">&#233;&#x20AC;</a>", true,
                  "?[version=1.0][encoding=ISO-8859-1] a[x=\xE9]\"\xE9?\"", {}},
        ParseCase{"references to no character vanish", "<a>1&#0;&#xD800;&#x110000;&#x;&#;&#12a;&#X41;2</a>", true,
                  "a\"12\"", {}},
        ParseCase{"entities decode one level", "<a>x &amp;lt; y</a>", true, "a\"x &lt; y\"", {}},
        ParseCase{"entity names ignore case", "<a>&Lt;&AMP;&gT;&Apos;&quot;</a>", true, "a\"<&>'\"\"", {}},
        ParseCase{"unknown entities vanish", "<a>a&nbsp;b&x;c</a>", true, "a\"abc\"", {}},
        ParseCase{"an ampersand inside an entity is ignored", "<a>&a&mp;</a>", true, "a\"&\"", {}},
        ParseCase{"an unclosed entity drops the rest", "<a>x;y &amp z</a>", true, "a\"x;y \"", {}},
        ParseCase{"text runs around a child join, each trimmed", "<a> one <b></b> two </a>", true,
                  "a\"onetwo\"{b}", {}},
        ParseCase{"text before an empty child is kept", "<a> one <b/> two </a>", true, "a\"onetwo\"{b}", {}},
        ParseCase{"each text run is decoded once", "<a>&amp;lt;<b></b>&amp;gt;</a>", true,
                  "a\"&lt;&gt;\"{b}", {}},
        ParseCase{"control bytes between tags are dropped", "<a>\tx\ny\r\n</a>", true, "a\"xy\"", {}},
        ParseCase{"8-bit letters are text", "<a>L\xE4nge \xDC</a>", true, "a\"L\xE4nge \xDC\"", {}},
        ParseCase{"CDATA keeps < and >", "<a><![CDATA[<x>]]></a>", true, "aC\"<x>\"", {}},
        ParseCase{"CDATA ends at ]]>", "<a><![CDATA[x]] <y>]]></a>", true, "aC\"x]] <y>\"", {}},
        ParseCase{"text after CDATA is ignored", "<a><![CDATA[x]]> y </a>", true, "aC\"x\"", {}},
        ParseCase{"nested elements", "<a><b><c/></b><d/></a>", true, "a{b{c},d}", {}},
        ParseCase{"every top-level element is kept", "<a></a><b/>", true, "a b", {}},
        ParseCase{"a DOCTYPE with an internal subset is skipped",
                  "<!DOCTYPE a [ <!ENTITY e \"v\"> <!ELEMENT a ANY> ]><a>t</a>", true, "a\"t\"", {}},
        ParseCase{"a comment ends at -->", "<a><!-- x > y -->t<!---->u</a>", true, "a\"tu\"", {}},
        ParseCase{"!-- inside a tag is no comment", "<a x=\"!--\"><b y='<!--'/></a>", false, "",
                  {"Parse Error: Tag not closed b y='\n"}},
        ParseCase{"!-- in a value", "<a x=\"!--\"/>", true, "a[x=!--]", {}},
        ParseCase{"a comment left open at the end is ignored", "<a/><!-- x", true, "a", {}},
        ParseCase{"a stray ] in a comment does not hide what follows", "<a><!-- ] --><b/></a>", true,
                  "a{b}", {}},
        ParseCase{"the declaration fills the header",
                  "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<a/>", true,
                  "?[version=1.0][encoding=ISO-8859-1] a", {}},
        ParseCase{"a tag left open at the end is ignored", "<a>x<b", true, "a", {}},
        ParseCase{"other processing instructions are skipped", "<?xml-stylesheet href=\"s.css\"?><?php x?><a/>",
                  true, "a", {}},
        ParseCase{"a question-mark tag needs a target", "<? x?><a/>", false, "",
                  {"XML::ParseTag no xml signature\n", "Error parsing tag (? x?)\n"}},
        ParseCase{"a closing tag must match", "<a><b></a>", false, "",
                  {"mismatching closed tag! (b != a)\n", "Error parsing tag (/a)\n"}},
        ParseCase{"an empty tag", "<a><></a>", false, "",
                  {"XML::ParseTag empty tag\n", "Error parsing tag ()\n"}},
        ParseCase{"a tag not closed before the next", "<a><b x=\"1\"</a>", false, "",
                  {"Parse Error: Tag not closed b x=\"1\"\n"}},
        ParseCase{"an attribute without =", "<a x/>", false, "",
                  {"no param set (kein '=') \n", "Error parsing tag (a x/)\n"}},
        ParseCase{"the = belongs to a later attribute", "<a x y=1/>", false, "",
                  {"no param set ('=' zuweit weg)\n", "Error parsing tag (a x y=1/)\n"}},
        ParseCase{"an unclosed quote", "<a x=\"1 y=2/>", false, "",
                  {"Parse error - no closing '\"'\n", "Error parsing tag (a x=\"1 y=2/)\n"}},
        ParseCase{"CDATA must end with ]]", "<a><![CDATA[x]]y></a>", false, "",
                  {"XML::ParseTag CDATA not closed correctly\n", "Error parsing tag (![CDATA[x]]y)\n"}},
        ParseCase{"CDATA needs an element", "<![CDATA[x]]>", false, "",
                  {"XML::ParseTag CDATA without enclosing element\n", "Error parsing tag (![CDATA[x]])\n"}}));

// The document keeps what the earlier good parse built: the failed second parse leaves "a" and
// adds neither b nor c.
TEST(XMLTest, FailedParseKeepsNothingFromIt) {
  XML document(false);
  const std::string good = "<a/>";
  const std::string bad = "<b><c></b>";
  ASSERT_TRUE(document.Parse(good.data(), good.size()));
  EXPECT_FALSE(document.Parse(bad.data(), bad.size()));
  EXPECT_EQ(Dump(document), "a");
}

// The second Load drops the first file's header along with its elements: the dump has no '?' part,
// and BasePath names the last file loaded.
TEST(XMLTest, LoadReplacesTheDocument) {
  test::TestDirectory dir;
  XML document(false);
  ASSERT_TRUE(document.Load(dir.MakeFile("one.xml", "<?xml version=\"1\"?><one/>")));
  ASSERT_TRUE(document.Load(dir.MakeFile("two.xml", "<two/>")));
  EXPECT_EQ(Dump(document), "two");
  EXPECT_EQ(document.BasePath(), dir.PathOf("two.xml"));
}

// An absent file makes Load fail without writing any log line.
TEST(XMLTest, MissingFileFailsWithoutLogLine) {
  test::TestDirectory dir;
  test::ViewerListener viewer;
  XML document(false);
  EXPECT_FALSE(document.Load(dir.PathOf("absent.xml")));
  EXPECT_TRUE(viewer.Lines().empty());
}

// A file far larger than any document (here a sparse one, taking no disk)
// is refused before it is read into memory.
TEST(XMLTest, HugeFileIsRefusedUnread) {
  test::TestDirectory dir;
  const std::string path = dir.MakeFile("huge.xml", "<a/>");
  // 64 << 20 is 67108864; one byte past it is enough for the refusal, and truncate makes the file
  // sparse, so it takes no disk space.
  ASSERT_EQ(truncate(path.c_str(), (64 << 20) + 1), 0);
  test::ViewerListener viewer;
  XML document(false);
  EXPECT_FALSE(document.Load(path));
  const std::vector<std::string> lines = viewer.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("huge.xml is larger than 67108864 bytes"), std::string::npos) << lines[0];
}

// Little-endian UTF-16 with a byte-order mark, unit by unit.
std::string Utf16LeWithMark(const std::u16string& text) {
  // FF FE is the little-endian byte-order mark; each unit is written low byte first, so a
  // surrogate pair stays two separate units.
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

TEST(XMLTest, Utf16FileLoadsLikeItsEightBitForm) {
  test::TestDirectory dir;
  // An a-umlaut has an 8-bit form; the euro sign and a surrogate pair (one
  // character outside the basic plane) have none and become one '?' each.
  const std::u16string wide =
      u"<?xml version=\"1.0\"?>\r\n<Config Name=\"L\u00E4nge\">\r\n  <Item Price=\"5\u20AC\">x\U0001F600y</Item>\r\n</Config>";
  const std::string narrow =
      "<?xml version=\"1.0\"?>\r\n<Config Name=\"L\xE4nge\">\r\n  <Item Price=\"5?\">x?y</Item>\r\n</Config>";
  XML fromWide(false);
  XML fromNarrow(false);
  ASSERT_TRUE(fromWide.Load(dir.MakeFile("wide.xml", Utf16LeWithMark(wide))));
  ASSERT_TRUE(fromNarrow.Load(dir.MakeFile("narrow.xml", narrow)));
  // The UTF-16 file must render exactly like its hand-written 8-bit form, with characters that
  // have no 8-bit form turned into '?'.
  EXPECT_EQ(Dump(fromWide), Dump(fromNarrow));
  EXPECT_EQ(Dump(fromNarrow), "?[version=1.0] Config[Name=L\xE4nge]{Item[Price=5?]\"x?y\"}");
  // Its character references are 8-bit as well.
  XML references(false);
  ASSERT_TRUE(references.Load(dir.MakeFile("references.xml", Utf16LeWithMark(u"<a>&#233;&#x20AC;</a>"))));
  // In the UTF-16 file, &#233; becomes the single byte E9 and the euro reference becomes '?', as
  // if the text were 8-bit.
  EXPECT_EQ(Dump(references), "a\"\xE9?\"");
}

TEST(XMLTest, FindElementStartsWithItselfThenGoesDepthFirst) {
  const std::string text = "<r><a><x id=\"1\"/></a><x id=\"2\"/></r><s><y/></s>";
  XML document(false);
  ASSERT_TRUE(document.Parse(text.data(), text.size()));
  XMLElement* root = document.Elements().front().get();
  // The search starts with the element itself, so a matching root is returned before any
  // descendant.
  EXPECT_EQ(root->FindElement("r"), root);
  ASSERT_NE(root->FindElement("x"), nullptr);
  // Depth-first order finds the x nested inside a (id 1) before its later sibling (id 2).
  EXPECT_EQ(root->FindElement("x")->GetAttribute("id"), "1");
  // A search from an element stays inside its subtree; y lies under the second top-level element,
  // s.
  EXPECT_EQ(root->FindElement("y"), nullptr);
  // The document-level search walks every top-level element in turn and finds y inside s.
  EXPECT_EQ(document.FindElement("y"), document.Elements().back()->FirstChild());
  EXPECT_EQ(document.FindElement("z"), nullptr);
}

TEST(XMLTest, CloneIsAnIndependentDeepCopy) {
  const std::string text = "<r k=\"v\">t<a><![CDATA[<c>]]></a><b q=\"1\"><d/></b></r>";
  XML document(false);
  ASSERT_TRUE(document.Parse(text.data(), text.size()));
  const XMLElement& original = *document.Elements().front();
  std::unique_ptr<XMLElement> copy = original.Clone();
  EXPECT_EQ(Dump(*copy), Dump(original));
  // The copy has no parent, while its children point to the copy and not to the original.
  EXPECT_EQ(copy->GetParent(), nullptr);
  XMLElement* copiedB = copy->FindElement("b");
  ASSERT_NE(copiedB, nullptr);
  EXPECT_EQ(copiedB->GetParent(), copy.get());
  // Changing the copy's attribute must leave the original's value at "1", which shows the
  // attributes are not shared.
  copiedB->SetAttribute("q", "2");
  EXPECT_EQ(original.FindElement("b")->GetAttribute("q"), "1");
}

TEST(XMLElementTest, EscapedTextWritesEntitiesOrCData) {
  XMLElement element("e");
  // With false the text is stored as given; GetText(true) then escapes all five special
  // characters.
  element.SetText("a\"&'<>b", false);
  EXPECT_EQ(element.GetText(true), "a&quot;&amp;&apos;&lt;&gt;b");
  EXPECT_EQ(element.GetText(), "a\"&'<>b");
  element.SetCData("<x>");
  EXPECT_TRUE(element.IsCData());
  // The escaped form of CDATA is the section without its enclosing angle brackets.
  EXPECT_EQ(element.GetText(true), "![CDATA[<x>]]");
  // With true the entities are decoded on the way in, and setting plain text clears the CDATA
  // flag.
  element.SetText("&lt;&amp;", true);
  EXPECT_FALSE(element.IsCData());
  EXPECT_EQ(element.GetText(), "<&");
}

TEST(XMLElementTest, SetAttributeOverwritesInPlaceOrAppends) {
  XMLElement element("e");
  element.SetAttribute("a", "1");
  element.SetAttribute("b", "2");
  // Overwriting keeps a's first position; an empty value still counts as an attribute, as [c=]
  // shows.
  element.SetAttribute("a", "longer");
  element.SetAttribute("c", "");
  EXPECT_EQ(AttributeList(element), "[a=longer][b=2][c=]");
  element.SetAttribute("a", "");
  EXPECT_EQ(AttributeList(element), "[a=][b=2][c=]");
  // Lookup is case-sensitive, and an absent name returns the same empty string as an empty value.
  EXPECT_EQ(element.GetAttribute("A"), "");
  EXPECT_EQ(element.GetAttribute("missing"), "");
}

// Name and value are taken from the element's own first attribute and passed back into
// SetAttribute. The value is long enough to live on the heap, so the result shows whether storage
// is reused while those arguments are still being read.
TEST(XMLElementTest, SetAttributeTakesViewsOfItsOwnAttributes) {
  XMLElement element("e");
  element.SetAttribute("name", "a value long enough to live on the heap");
  for (int i = 0; i < 3; ++i) {
    const auto [name, value] = element.AttributeAt(0);
    element.SetAttribute(value, name);
  }
  EXPECT_EQ(AttributeList(element),
            "[name=a value long enough to live on the heap][a value long enough to live on the heap=name]");
}

// Enough names to set every bit of the quick "surely new" test.
TEST(XMLElementTest, RepeatedNameAmongManyOverwrites) {
  // The tag holds 500 distinct names n0 to n499, then repeats n17 and n499; the count must stay at
  // 500, with each repeat overwriting in place.
  std::string tag = "<e";
  for (int i = 0; i < 500; ++i) tag += " n" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
  tag += " n17=\"again\" n499=\"last\"/>";
  XML document(false);
  ASSERT_TRUE(document.Parse(tag.data(), tag.size()));
  const XMLElement& element = *document.Elements().front();
  ASSERT_EQ(element.AttributeCount(), 500u);
  EXPECT_EQ(element.GetAttribute("n17"), "again");
  EXPECT_EQ(element.GetAttribute("n18"), "18");
  EXPECT_EQ(element.GetAttribute("n499"), "last");
  // n499 keeps index 499 instead of moving to the end after its repeat.
  EXPECT_EQ(element.AttributeAt(499).first, "n499");
}

TEST(XMLElementTest, AddChildSetsTheParent) {
  XMLElement parent("p");
  // AddChild takes ownership of the child and returns a raw pointer to it, now parented.
  XMLElement* child = parent.AddChild(std::make_unique<XMLElement>("c"));
  EXPECT_EQ(child->GetParent(), &parent);
  EXPECT_EQ(parent.FirstChild(), child);
}

// Deep enough to overflow the stack of any recursive walk.
TEST(XMLTest, DeeplyNestedDocumentLoadsSearchesCopiesAndDies) {
  // Each level takes 7 bytes ("<a>" and "</a>") and z takes 4, so Depth * 8 + 16 is enough to
  // avoid any regrowth.
  constexpr size_t Depth = 100000;
  std::string text;
  text.reserve(Depth * 8 + 16);
  for (size_t i = 0; i < Depth; ++i) text += "<a>";
  text += "<z/>";
  for (size_t i = 0; i < Depth; ++i) text += "</a>";
  test::TestDirectory dir;
  auto document = std::make_unique<XML>(false);
  ASSERT_TRUE(document->Load(dir.MakeFile("deep.xml", text)));

  auto depthOf = [](const XMLElement* element) {
    size_t depth = 0;
    // The depth is counted by following parent links in a loop, so the check itself needs no
    // recursion; z has Depth enclosing a elements.
    for (; element->GetParent(); element = element->GetParent()) ++depth;
    return depth;
  };
  const XMLElement* innermost = document->FindElement("z");
  ASSERT_NE(innermost, nullptr);
  EXPECT_EQ(depthOf(innermost), Depth);

  // Copying the whole 100000-level tree, then searching the copy, runs both walks at full depth.
  std::unique_ptr<XMLElement> copy = document->Elements().front()->Clone();
  const XMLElement* copiedInnermost = copy->FindElement("z");
  ASSERT_NE(copiedInnermost, nullptr);
  // The copy's z is a different object from the original's, yet it sits at the same depth.
  EXPECT_NE(copiedInnermost, innermost);
  EXPECT_EQ(depthOf(copiedInnermost), Depth);
  // Releasing the copy and then the document makes both deep trees get destroyed inside the test
  // body, so their teardown is checked here.
  copy.reset();
  document.reset();
}

}  // namespace
}  // namespace corvane
