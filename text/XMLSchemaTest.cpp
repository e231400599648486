// Validation against declared element types, and "xs:include". Both tables
// are shared by the whole process, so every test uses type names and
// directories of its own.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/ViewerListener.h"
#include "tests/support/WorkingDirectory.h"
#include "text/TestDirectory.h"
#include "text/XML.h"

namespace corvane {
namespace {

std::vector<std::string> TopLevelNames(const XML& document) {
  std::vector<std::string> names;
  for (const auto& element : document.Elements()) names.push_back(element->GetName());
  return names;
}

class XMLSchemaTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(viewer.IsListening());
    ASSERT_FALSE(dir.Path().empty());
  }

  test::ViewerListener viewer;
  test::TestDirectory dir;
  // The data directory, which included files may not leave.
  test::WorkingDirectory here{dir.Path()};
};

TEST_F(XMLSchemaTest, ValidatingDocumentAcceptsDeclaredElements) {
  XML document(true);
  EXPECT_TRUE(document.Load(dir.MakeFile(
      "declared.xml",
      "<xs:schema><xs:element name=\"DeclaredWidget\"><xs:complexType/></xs:element>"
      "<DeclaredWidget/></xs:schema>")));
  EXPECT_EQ(viewer.Lines(), std::vector<std::string>{"AddKnownType DeclaredWidget\n"});
  EXPECT_NE(document.FindElement("DeclaredWidget"), nullptr);
}

TEST_F(XMLSchemaTest, ValidatingDocumentRejectsUndeclaredElements) {
  XML document(true);
  EXPECT_FALSE(document.Load(dir.MakeFile("undeclared.xml", "<xs:schema><UndeclaredGadget/></xs:schema>")));
  EXPECT_EQ(viewer.Lines(), (std::vector<std::string>{"Unknown element type UndeclaredGadget\n",
                                                      "Error parsing tag (UndeclaredGadget/)\n"}));
  EXPECT_TRUE(document.Elements().empty());
}

TEST_F(XMLSchemaTest, NonValidatingDocumentAcceptsAnyName) {
  XML document(false);
  EXPECT_TRUE(document.Load(dir.MakeFile("free.xml", "<AnyName><xs:element name=\"NotRegistered\"/></AnyName>")));
  EXPECT_TRUE(viewer.Lines().empty());
}

TEST_F(XMLSchemaTest, IncludedElementsComeFirstAndTheSameFileOnlyOnce) {
  dir.MakeFile("parts/types.xsd", "<types><t/></types>");
  const std::string main = dir.MakeFile(
      "main.xml",
      "<root><xs:include schemaLocation=\"parts\\types.xsd\"/><xs:include/>"
      "<xs:include schemaLocation=\"parts/types.xsd\"/></root>");
  XML document(false);
  ASSERT_TRUE(document.Load(main));
  EXPECT_EQ(TopLevelNames(document), (std::vector<std::string>{"types", "root"}));
  // The include without a location stays an ordinary element.
  EXPECT_EQ(document.Elements().back()->Children().size(), 3u);
}

TEST_F(XMLSchemaTest, MissingIncludeFailsTheDocument) {
  const std::string main = dir.MakeFile("main.xml", "<root><xs:include schemaLocation=\"missing.xsd\"/></root>");
  XML document(false);
  EXPECT_FALSE(document.Load(main));
  EXPECT_EQ(viewer.Lines(), (std::vector<std::string>{
                                "xs::include (missing.xsd) failed\n",
                                "Error parsing tag (xs:include schemaLocation=\"missing.xsd\"/)\n"}));
  EXPECT_TRUE(document.Elements().empty());

  // A failed include is not remembered: once the file is there it loads.
  dir.MakeFile("missing.xsd", "<late/>");
  ASSERT_TRUE(document.Load(main));
  EXPECT_EQ(TopLevelNames(document), (std::vector<std::string>{"late", "root"}));
}

TEST_F(XMLSchemaTest, IncludeThatFailsToParseFailsTheDocument) {
  dir.MakeFile("broken.xsd", "<a></b>");
  XML document(false);
  EXPECT_FALSE(document.Load(dir.MakeFile("main.xml", "<root><xs:include schemaLocation=\"broken.xsd\"/></root>")));
  EXPECT_TRUE(document.Elements().empty());
}

TEST_F(XMLSchemaTest, FilesIncludingEachOtherTerminate) {
  const std::string a = dir.MakeFile("a.xsd", "<a><xs:include schemaLocation=\"b.xsd\"/></a>");
  dir.MakeFile("b.xsd", "<b><xs:include schemaLocation=\"a.xsd\"/></b>");
  XML document(false);
  ASSERT_TRUE(document.Load(a));
  // b pulls in a once more (a itself was loaded, not included), whose
  // include of b is already taken.
  EXPECT_EQ(TopLevelNames(document), (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(XMLSchemaTest, FileIncludingItselfTerminates) {
  const std::string self = dir.MakeFile("self.xsd", "<s><xs:include schemaLocation=\"self.xsd\"/></s>");
  XML document(false);
  ASSERT_TRUE(document.Load(self));
  EXPECT_EQ(TopLevelNames(document), (std::vector<std::string>{"s", "s"}));
}

// Included files are read only from inside the program and data
// directories, and only when they are regular files: a location that
// climbs out, an absolute path elsewhere, a link leading out, a FIFO (which
// would wait for a writer) and a device fail the document with a line
// naming the location. Inside, nested and absolute locations load.
TEST_F(XMLSchemaTest, IncludesStayInsideTheProgramAndDataDirectories) {
  test::TestDirectory outside;
  const std::string secret = outside.MakeFile("secret.xsd", "<secret/>");
  const std::string outsideName = std::filesystem::path(outside.Path()).filename().string();
  dir.MakeFile("parts/nested.xsd", "<nested/>");
  const std::string absoluteInside = dir.MakeFile("parts/absolute.xsd", "<absolute/>");
  std::filesystem::create_symlink(secret, dir.PathOf("link.xsd"));
  ASSERT_EQ(::mkfifo(dir.PathOf("pipe.xsd").c_str(), 0600), 0);
  const std::string outsideRefusal = "refused: it lies outside the program and data directories";
  const struct {
    std::string location;
    std::string refusal;  // empty: the file is included
  } cases[] = {
      {"parts\\nested.xsd", ""},
      {absoluteInside, ""},
      {"../" + outsideName + "/secret.xsd", outsideRefusal},
      {secret, outsideRefusal},
      {"link.xsd", outsideRefusal},
      {"../../../../../../../../../../../../dev/zero", outsideRefusal},
      {"pipe.xsd", "refused: it is no regular file"},
  };
  for (const auto& [location, refusal] : cases) {
    XML document(false);
    const bool loaded = document.Load(
        dir.MakeFile("main.xml", "<root><xs:include schemaLocation=\"" + location + "\"/></root>"));
    const std::vector<std::string> lines = viewer.Lines();
    if (refusal.empty()) {
      EXPECT_TRUE(loaded) << location;
      EXPECT_EQ(document.Elements().size(), 2u) << location;
    } else {
      EXPECT_FALSE(loaded) << location;
      ASSERT_FALSE(lines.empty()) << location;
      EXPECT_EQ(lines.front(), "[Error]xs::include (" + location + ") " + refusal + "\n");
    }
  }
}

}  // namespace
}  // namespace corvane
