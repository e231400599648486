/*
 * Attaches a tooltip window to the component whose identifier matches its attach id, then listens
 * to that component's events and shows itself after the mouse has rested there for the delay.
 * OnGuiEvent arms the tip on entry and hides or disarms it on leaving or closing. Update, run each
 * frame, adds frame time to elapsedMs_ while the tip is armed and hidden, shows it once the delay
 * is reached, and re-places it. Place centres the tip above the target in screen coordinates,
 * clamps it to the root and converts the result to the parent's client coordinates. Changes of
 * font, alignment or caption each refit through FitToText and then re-place.
 */
#include "gui/Hottip.h"

#include <algorithm>
#include <charconv>

#include "gui/GuiManager.h"
#include "render/common/BasicFont.h"
#include "text/XMLElement.h"

namespace corvane {
namespace {

constexpr uint32_t BoxColor = 0xC0FFFFFF;
constexpr uint32_t OutlineColor = 0xFF000000;
constexpr int Padding = 2;      // around the text, and between lines
constexpr int TargetGap = 2;    // between the tip and its target
constexpr int ScreenMargin = 10;
constexpr int BottomLimit = 30;  // a tip closer to the bottom than this ...
constexpr int BottomMargin = 20;  // ... is moved up to this distance
// These are two characters, a backslash and an 'n' inside the caption text, not a newline
// character; TextLines skips past them with +2.
constexpr const char* LineBreak = "\\n";

// Visible, and so is everything above it.
bool IsShown(const Component* component) {
  // Walks up through the parents until null, so a hidden ancestor counts as hiding the target.
  for (; component; component = component->GetParent()) {
    if (!component->IsVisible()) return false;
  }
  return true;
}

}  // namespace

// Tips are made by class name from the start.
const RegisterClass<Hottip> registerHottip("Hottip");

// Starts hidden, so a new tip appears only after Update has counted the delay.
Hottip::Hottip(const std::string& caption, int32_t id) : GuiWindow(0, 0, 0, 0, caption, id) {
  className_ = "Hottip";
  style_ = 0;
  flags_ |= gui_flags::Hidden;
  FitToText();
}

// Only the attach id, delay and alignment are copied; target_, armed_ and elapsedMs_ keep their
// defaults.
Hottip::Hottip(const Hottip& other)
    : GuiWindow(other),
      GuiListener(other),
      attachId_(other.attachId_),
      delayMs_(other.delayMs_),
      alignment_(other.alignment_) {
  flags_ |= gui_flags::Hidden;
}

Component* Hottip::Clone() const {
  auto* copy = new Hottip(*this);
  copy->className_ = "Hottip";
  return copy;
}

Component* Hottip::FindTarget() {
  if (attachId_ == 0) return nullptr;
  // The search starts at the root of the tip's own tree; the tip itself is excluded, so an attach
  // id equal to the tip's own id attaches to nothing.
  Component* found = GetRoot()->FindById(attachId_);
  return found == this ? nullptr : found;
}

void Hottip::AttachTo(Component* target) {
  // Stops listening to the old target first, so only one component holds this tip as a listener.
  if (target_) target_->RemoveListener(this);
  target_ = target;
  // Clears the arming and the counted time, so a new target starts a fresh wait.
  armed_ = false;
  elapsedMs_ = 0;
  if (!target_) return;
  target_->AddListener(this);
  // SetFont refits and re-places the tip for the root's font; without a root font the current font
  // stays.
  if (CBasicFont* font = GuiManager::Instance().GetFont()) SetFont(font);
}

bool Hottip::HandleMessage(const GuiMessage& message) {
  // A closed tip ignores every message, including the base handling.
  if (IsClosed()) return false;
  // The base class sees every message first; the tip's own reactions below do not change the
  // returned result.
  const bool handled = GuiWindow::HandleMessage(message);
  switch (message.type) {
    case gui_message::Attached:
      if (Component* target = FindTarget()) AttachTo(target);
      break;
    case gui_message::Detached:
      AttachTo(nullptr);
      break;
    case gui_message::SetCaption:
      FitToText();
      Place();
      break;
    default:
      break;
  }
  return handled;
}

void Hottip::OnGuiEvent(const GuiEvent& event) {
  // Events from any other component, such as a former target, are ignored.
  if (event.sender != target_) return;
  switch (event.code) {
    case gui_notify::MouseEntered:
      armed_ = true;
      elapsedMs_ = 0;
      break;
    case gui_notify::MouseLeft:
      // Disarming stops Update from counting until the mouse enters again.
      Hide();
      armed_ = false;
      break;
    case gui_notify::Moved:
      Place();
      break;
    case gui_notify::Closing:
      Hide();
      AttachTo(nullptr);
      break;
    default:
      break;
  }
}

void Hottip::OnListGone() {
  // The target's list is going with the target: nothing to stop listening to.
  target_ = nullptr;
  armed_ = false;
  Hide();
}

void Hottip::Update(float seconds) {
  // A target that joined the tree after the tip is found now.
  if (!target_ && parent_) {
    if (Component* target = FindTarget()) AttachTo(target);
  }
  if (!IsEnabled()) {
    Hide();
    return;
  }
  if (!target_) return;
  if (!IsShown(target_) || !target_->IsEnabled()) {
    Hide();
    armed_ = false;
    return;
  }
  if (flags_ & gui_flags::Hidden) {
    if (!armed_) return;
    // Example: with a delay of 500 ms, frames of 0.25 s and 0.25 s reach exactly 500, which is not
    // < 500, so the tip shows.
    elapsedMs_ += seconds * 1000.0f;
    if (elapsedMs_ < delayMs_) return;
    Show();
  }
  // A shown tip follows its target every frame.
  Place();
}

void Hottip::Hide() { flags_ |= gui_flags::Hidden; }

void Hottip::Show() { flags_ &= ~gui_flags::Hidden; }

void Hottip::Place() {
  if (!parent_) return;
  const Component* root = GetRoot();
  // Without a target the tip keeps its current screen position and is only clamped.
  Point screen = GetScreenPosition();
  if (target_) {
    const Point target = target_->GetScreenPosition();
    // Example: a target at (200, 200) of 60 x 20 and a tip of 50 x 16 give x = 200 + 5 = 205 and y
    // = 200 - 16 - 2 = 182.
    screen = {target.x + (target_->GetWidth() - width_) / 2, target.y - height_ - TargetGap};
  }
  screen.x = std::max(screen.x, ScreenMargin);
  screen.y = std::max(screen.y, ScreenMargin);
  // The right and bottom checks run after the left and top ones, so they win when the tip is too
  // big to meet both.
  if (screen.x + width_ > root->GetWidth() - ScreenMargin) screen.x = root->GetWidth() - width_ - ScreenMargin;
  // Example: on a screen 480 high with the target at y 470, y = 452; 452 + 16 = 468 > 450, so y
  // becomes 480 - 16 - 20 = 444.
  if (screen.y + height_ > root->GetHeight() - BottomLimit) screen.y = root->GetHeight() - height_ - BottomMargin;
  // Place works in screen coordinates; SetPosition takes a position in the parent's client area.
  const Point at = parent_->ScreenToClientOrigin(screen);
  // A message is sent only when the position changes, not on every frame.
  if (at.x != x_ || at.y != y_) HandleMessage(GuiMessage{.type = gui_message::SetPosition, .x = at.x, .y = at.y});
}

std::vector<std::string> Hottip::TextLines() const {
  // Without MultiLine the whole caption is one line, backslash-n sequences included.
  if ((alignment_ & gui_align::MultiLine) == 0) return {caption_};
  std::vector<std::string> lines;
  size_t start = 0;
  // Example: "a\\nb" gives "a" and "b"; a trailing break adds an empty last line, and an empty
  // caption gives one empty line.
  for (size_t at = caption_.find(LineBreak); at != std::string::npos; at = caption_.find(LineBreak, start)) {
    lines.push_back(caption_.substr(start, at - start));
    start = at + 2;
  }
  lines.push_back(caption_.substr(start));
  return lines;
}

void Hottip::FitToText() {
  // Height starts with the top padding, and each line adds its height plus the padding below it.
  // Without a font every line counts as 0, so one line gives 4 x 4 and three lines give a height
  // of 2 + 3 * 2 = 8.
  int width = 0, height = Padding;
  for (const std::string& line : TextLines()) {
    if (font_) width = std::max(width, font_->TextWidth(line.c_str()));
    height += (font_ ? font_->TextHeight(line.c_str()) : 0) + Padding;
  }
  HandleMessage(GuiMessage{.type = gui_message::SetSize, .x = width + 2 * Padding, .y = height});
}

void Hottip::SetFont(CBasicFont* font) {
  GuiWindow::SetFont(font);
  FitToText();
  Place();
}

void Hottip::SetAlignment(uint32_t alignment) {
  alignment_ = alignment;
  FitToText();
  Place();
}

void Hottip::DrawContent(IRenderer2d* renderer) {
  const Rect box = ContentRect();
  renderer->FillRect(0, 0, box.Width(), box.Height(), BoxColor);
  const Point corner{0, 0};
  const Size size{box.Width(), box.Height()};
  renderer->DrawRect(&corner, &size, OutlineColor);
  if (!font_) return;
  const std::vector<std::string> lines = TextLines();
  // Starts at -Padding because n lines have only n - 1 gaps between them.
  int block = -Padding;
  for (const std::string& line : lines) block += font_->TextHeight(line.c_str()) + Padding;
  // The block of lines is centred vertically, and each line is centred on its own width below.
  int y = (box.Height() - block) / 2;
  for (const std::string& line : lines) {
    const int x = (box.Width() - font_->TextWidth(line.c_str())) / 2;
    DrawTextAt(renderer, x, y, line.c_str(), GetUserData(theme_color::WindowText));
    y += font_->TextHeight(line.c_str()) + Padding;
  }
}

void Hottip::LoadFromXML(const XMLElement& element) {
  GuiWindow::LoadFromXML(element);
  const std::string text = element.GetAttribute("AttachTo");
  int64_t id = 0;
  // from_chars leaves id at 0 when the attribute is missing or not a number, so such a tip
  // attaches to nothing. The value is read as 64 bits and then narrowed to int32_t.
  std::from_chars(text.data(), text.data() + text.size(), id);
  attachId_ = static_cast<int32_t>(id);
  // Shown only by resting the mouse on the target, whatever the flags said.
  Hide();
}

void Hottip::SaveToXML(XMLElement& element) const {
  GuiWindow::SaveToXML(element);
  // Written in decimal, which LoadFromXML reads back.
  element.SetAttribute("AttachTo", std::to_string(attachId_));
}

}  // namespace corvane
