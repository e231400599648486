// Drawing the list box: the selection bar, the bar under the mouse and the
// items' texts.
#include "gui/GuiManager.h"
#include "gui/ListBox.h"

namespace corvane {

// Fills the selection bar, then the bar under the mouse unless list_style::NoHoverHighlight is
// set, so a selected item under the mouse shows the hover colour; then writes the shown items'
// texts, in the highlight-text colour on either bar and the window-text colour elsewhere.
void ListBox::DrawContent(IRenderer2d* renderer) {
  const GuiManager& root = GuiManager::Instance();
  const bool hover = (style_ & list_style::NoHoverHighlight) == 0;
  const auto fillBar = [&](int index, int color) {
    if (!IsIndex(index)) return;
    const Rect bar = GetItemRect(index);
    renderer->FillRect(bar.left, bar.top, bar.Width(), bar.Height(), root.GetThemeColor(color));
  };
  fillBar(selection_, theme_color::Highlight);
  if (hover) fillBar(hoverItem_, theme_color::HotLight);

  const int bottom = GetItemsRect().bottom;
  for (int index = GetTopRow() * columns_; index < GetCount(); ++index) {
    const Rect rect = GetItemRect(index);
    // Items run row by row, so the first one starting at or below the items' bottom ends the loop.
    if (rect.top >= bottom) break;
    const bool marked = index == selection_ || (hover && index == hoverItem_);
    DrawText(renderer, items_[static_cast<size_t>(index)].text, rect, gui_align::Left | gui_align::CenterV,
             root.GetThemeColor(marked ? theme_color::HighlightText : theme_color::WindowText));
  }
}

}  // namespace corvane
