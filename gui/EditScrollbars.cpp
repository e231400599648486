// The multi-line edit field's scroll bars: made, placed, kept in step with
// the text, and scrolling it.
#include <algorithm>

#include "gui/Edit.h"
#include "gui/Scrollbar.h"

namespace corvane {
namespace {

// Width of the vertical bar and height of the horizontal one; ScrollbarWidth and ScrollbarHeight
// report it only while the bars exist.
constexpr int Thickness = 20;
// The horizontal range ends here whatever the text holds; only the vertical range follows the line
// count.
constexpr int LastColumn = 2000;

}  // namespace

void Edit::AddScrollbars() {
  bars_.vertical = new Scrollbar(0, 0, Thickness, 0, 0, edit_part::VerticalScrollbar);
  bars_.horizontal =
      new Scrollbar(0, 0, 0, Thickness, scrollbar_style::Horizontal, edit_part::HorizontalScrollbar);
  for (Scrollbar* bar : {bars_.vertical, bars_.horizontal}) {
    // The mask includes TabStop but the value does not, so the bars lose the tab-stop flag and
    // take no focus when clicked.
    bar->SetFlags(gui_flags::NoFocusOnClick, gui_flags::NoFocusOnClick | gui_flags::TabStop);
    bar->SetOwner(this);
    AddChild(bar);
  }
  bars_.horizontal->SetRange(0, LastColumn, 0);
  PlaceScrollbars();
  UpdateScrollbars();
}

void Edit::RemoveScrollbars() {
  for (Scrollbar* bar : {bars_.vertical, bars_.horizontal}) {
    RemoveChild(bar);
    delete bar;
  }
  // Other methods test bars_.vertical to tell whether the bars exist.
  bars_.vertical = bars_.horizontal = nullptr;
}

int Edit::ScrollbarWidth() const { return bars_.vertical ? Thickness : 0; }

int Edit::ScrollbarHeight() const { return bars_.horizontal ? Thickness : 0; }

void Edit::PlaceScrollbars() {
  if (!bars_.vertical) return;
  const int width = clientRect_.Width(), height = clientRect_.Height();
  const auto place = [](Scrollbar* bar, int x, int y, int w, int h) {
    bar->HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = x, .y = y});
    bar->Resize(std::max(0, w), std::max(0, h));
  };
  // A 200 by 60 client area puts the vertical bar at x 180, 20 by 40, and the horizontal at y 40,
  // 180 by 20; max keeps sizes from going negative in a tiny area.
  place(bars_.vertical, width - Thickness, 0, Thickness, height - Thickness);
  place(bars_.horizontal, 0, height - Thickness, width - Thickness, Thickness);
}

void Edit::UpdateScrollbars() {
  // While set, Notify ignores position changes, so moving the bars here does not call back into
  // SetTopLine or SetFirstColumn.
  if (!bars_.vertical || updatingBars_) return;
  updatingBars_ = true;
  // 10 lines with 4 visible give a range of 0 to 6; fewer lines than visible give 0 to 0.
  bars_.vertical->SetRange(0, std::max(0, static_cast<int>(text_.size()) - VisibleRows()), 0);
  bars_.vertical->SetPosition(topLine_);
  bars_.horizontal->SetPosition(firstColumn_);
  updatingBars_ = false;
}

void Edit::Notify(Component* sender, int32_t id, uint32_t code, intptr_t p1, intptr_t p2, intptr_t p3,
                  intptr_t p4) {
  (void)id, (void)p2, (void)p3, (void)p4;
  if (code != scrollbar_notify::PositionChanged || updatingBars_) return;
  if (sender == bars_.vertical) {
    SetTopLine(static_cast<int>(p1));
  } else if (sender == bars_.horizontal) {
    SetFirstColumn(static_cast<int>(p1));
  }
}

void Edit::SetStyle(uint32_t value, uint32_t mask) {
  GuiWindow::SetStyle(value, mask);
  if (IsMultiLine() && !bars_.vertical) AddScrollbars();
  if (!IsMultiLine() && bars_.vertical) RemoveScrollbars();
  Layout();
}

}  // namespace corvane
