// Drawing the tree: each component clipped to its parent's client area, its
// frame and background with the origin at its corner, its content with the
// origin at its client area.
#include <algorithm>

#include "gui/GuiManager.h"
#include "render/common/IRenderer2d.h"

namespace corvane {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

void ClipTo(IRenderer2d* renderer, const Rect& clip, Point origin) {
  const Viewport viewport{clip.left, clip.top, clip.Width(), clip.Height(), 0.0f, 1.0f};
  renderer->SetViewport(&viewport);
  renderer->SetOrigin(&origin);
}

}  // namespace

void GuiManager::DrawOn(IRenderer2d* renderer) {
  SetRenderer(renderer);
  SetSize(renderer->GetWidth(), renderer->GetHeight());
  Draw();
}

void GuiManager::Draw() {
  if (!renderer_) return;
  Viewport viewport;
  renderer_->GetViewport(&viewport);
  Point origin;
  renderer_->GetOrigin(&origin);
  DrawChildren(*this, ClientRectToScreen());
  renderer_->SetViewport(&viewport);
  renderer_->SetOrigin(&origin);
}

void GuiManager::DrawChildren(Component& parent, const Rect& clip) {
  const auto& children = parent.Children();
  // Updates may change the list; index it afresh each time.
  for (size_t i = 0; i < children.size(); ++i) {
    Component* child = children[i];
    child->Update(frameTime_);
    if (i >= children.size() || children[i] != child || !child->IsVisible()) continue;
    const Point corner = child->GetScreenPosition();
    const Rect outer = Intersect({corner.x, corner.y, corner.x + child->GetWidth(), corner.y + child->GetHeight()},
                                 clip);
    if (!outer.IsEmpty()) {
      ClipTo(renderer_, outer, corner);
      child->DrawNonClient(renderer_);
    }
    const Rect client = Intersect(child->ClientRectToScreen(), clip);
    if (client.IsEmpty()) continue;
    ClipTo(renderer_, client, child->GetClientOrigin());
    child->DrawContent(renderer_);
    DrawChildren(*child, client);
  }
}

}  // namespace corvane
