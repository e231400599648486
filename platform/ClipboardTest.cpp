/*
 * Round-trips text with bytes above 0x7F and a newline through the clipboard, then checks that a
 * later write replaces it.
 */
#include "platform/Clipboard.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ClipboardTest, TextGoesThroughTheClipboardInLatin1) {
  const std::string text = "Gr\xFC\xDF" "e\nzwei";
  ASSERT_TRUE(SetClipboardText(text));
  EXPECT_EQ(GetClipboardText(), text);
  ASSERT_TRUE(SetClipboardText("next"));
  EXPECT_EQ(GetClipboardText(), "next");
}

}  // namespace
}  // namespace platform
