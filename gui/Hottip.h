#pragma once
// A tooltip: a small window over another component (its target), shown
// once the mouse has rested on the target for the delay and hidden when the
// mouse leaves it. The tip listens to its target's events and counts the
// time in Update, which the root calls every frame (and again while it
// draws) with the frame time.
//
// The tip sits horizontally centred 2 pixels above its target, kept on the
// screen: at least 10 pixels from the left and top edges and from the right
// edge, and at least 20 from the bottom when it would come closer than 30.
// It never catches the mouse.
//
// The caption is one line, or, with gui_align::MultiLine in the alignment,
// several lines split at each backslash followed by 'n'. The tip's size
// follows its text and font.
#include <string>
#include <vector>

#include "gui/GuiListener.h"
#include "gui/GuiWindow.h"

namespace corvane {

class Hottip : public GuiWindow, public GuiListener {
 public:
  static constexpr float DefaultDelayMs = 500;

  Hottip() : Hottip("", 0) {}
  // Hidden, with the root's font, sized to the caption.
  Hottip(const std::string& caption, int32_t id);

  // A copy with no target yet: it finds one by its attach identifier when
  // it joins a tree.
  Component* Clone() const override;
  // Joining a tree attaches it to the component with its attach identifier,
  // leaving one detaches it; a new caption resizes and places it.
  bool HandleMessage(const GuiMessage& message) override;
  // Counts the rest of the mouse on the target and shows the tip after the
  // delay; re-places a shown tip. A disabled tip, or one whose target is
  // hidden (itself or above it) or disabled, is hidden.
  void Update(float seconds) override;
  bool HitTest(Point own) const override {
    (void)own;
    return false;
  }
  // The component attributes and AttachTo, the target's identifier.
  void LoadFromXML(const XMLElement& element) override;
  void SaveToXML(XMLElement& element) const override;
  // Resizes and places the tip for the new font.
  void SetFont(CBasicFont* font) override;
  // A light box with a black outline, the lines centred one below the other
  // with 2 pixels between them, in user value 8.
  void DrawContent(IRenderer2d* renderer) override;
  // The target's events: entering arms the tip, leaving or closing hides
  // it, moving places it again.
  void OnGuiEvent(const GuiEvent& event) override;
  // The target is being deleted.
  void OnListGone() override;

  // Above the target, kept on the screen; nothing while the tip is in no
  // tree.
  virtual void Place();
  // Width: the widest line + 4. Height: one line's height + 4, or 2 + each
  // line's height + 2.
  virtual void FitToText();
  virtual void SetAlignment(uint32_t alignment);

  // Listens to this component (none: to none) and takes the root's font.
  void AttachTo(Component* target);
  Component* GetTarget() const { return target_; }
  int32_t GetAttachId() const { return attachId_; }
  void SetAttachId(int32_t id) { attachId_ = id; }
  uint32_t GetAlignment() const { return alignment_; }
  float GetDelay() const { return delayMs_; }
  void SetDelay(float milliseconds) { delayMs_ = milliseconds; }
  bool IsArmed() const { return armed_; }

 protected:
  Hottip(const Hottip& other);

 private:
  std::vector<std::string> TextLines() const;
  // The component with the attach identifier in the tip's tree, or null.
  Component* FindTarget();
  void Hide();
  void Show();

  int32_t attachId_ = 0;
  Component* target_ = nullptr;
  bool armed_ = false;
  float elapsedMs_ = 0;
  float delayMs_ = DefaultDelayMs;
  uint32_t alignment_ = gui_align::Center;
};

}  // namespace corvane
