// The software renderer's hot path as the game uses it: block sprites drawn
// rotated and coloured into a 640 x 480 page, next to SDL2's own software
// renderer drawing the same sprites (SDL_RenderCopyEx with a colour
// modulation) into a surface of the same format; colour-keyed text; and one
// whole frame of the game's size presented to an offscreen window.
//
// Run headless: SDL_VIDEODRIVER=offscreen (bench/run.sh sets it).
#include <SDL.h>

#include <cstdio>
#include <random>
#include <vector>

#include "bench/BestTime.h"
#include "imaging/ImageData.h"
#include "platform/Window.h"
#include "render/common/BasicFont.h"
#include "render/soft/SoftRenderClass.h"

namespace {

using corvane::ImageData;
using corvane::TextureSection;
using corvane::bench::SecondsPerCall;

constexpr int kWidth = 640, kHeight = 480;
constexpr int kSprites = 3000;  // per measured call

// The block picture: sprites of 32, 16 and 8 pixels side by side, light
// grey with a bright top-left and a dark bottom-right edge.
struct BlockSize {
  int side, x;
};
constexpr BlockSize kBlocks[] = {{8, 48}, {16, 32}, {32, 0}};

ImageData MakeBlockPicture() {
  ImageData picture;
  picture.CreateData(56, 32, corvane::IF_X8R8G8B8);
  for (const BlockSize& block : kBlocks) {
    for (int y = 0; y < block.side; ++y) {
      for (int x = 0; x < block.side; ++x) {
        uint32_t grey = 0xC0;
        if (x == 0 || y == 0) grey = 0xFF;
        if (x == block.side - 1 || y == block.side - 1) grey = 0x60;
        *reinterpret_cast<uint32_t*>(picture.GetPixelAddress(block.x + x, y)) = grey * 0x010101u;
      }
    }
  }
  return picture;
}

struct Sprite {
  int x, y, block;  // block: index into kBlocks
  float angle;
  uint32_t color;
};

// The same random sprites for both renderers; `block` -1 mixes the sizes.
// `alpha` is every sprite's colour alpha (255: opaque, copied; below:
// blended, as fading sparks are).
std::vector<Sprite> MakeSprites(int block, uint32_t alpha = 0xFF) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> x(0, kWidth - 1), y(0, kHeight - 1), size(0, 2);
  std::uniform_real_distribution<float> angle(0.0f, 360.0f);
  std::uniform_int_distribution<uint32_t> color(0, 0xFFFFFF);
  std::vector<Sprite> sprites(kSprites);
  for (Sprite& sprite : sprites) sprite = {x(random), y(random), block < 0 ? size(random) : block, angle(random),
                                           alpha << 24 | color(random)};
  return sprites;
}

class SdlSoftware {
 public:
  SdlSoftware(ImageData& picture, int depth) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, depth,
                                              depth == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    SDL_Surface* blocks = SDL_CreateRGBSurfaceWithFormatFrom(picture.GetData(), picture.GetWidth(),
                                                             picture.GetHeight(), 32, picture.GetPitch(),
                                                             SDL_PIXELFORMAT_RGB888);
    if (renderer_ && blocks) texture_ = SDL_CreateTextureFromSurface(renderer_, blocks);
    SDL_FreeSurface(blocks);
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);  // as the page copy: no blending
  }
  ~SdlSoftware() {
    SDL_DestroyTexture(texture_);
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  bool Ready() const { return texture_ != nullptr; }
  void Draw(const std::vector<Sprite>& sprites) {
    for (const Sprite& sprite : sprites) {
      const BlockSize& block = kBlocks[sprite.block];
      const uint8_t alpha = static_cast<uint8_t>(sprite.color >> 24);
      SDL_SetTextureBlendMode(texture_, alpha == 0xFF ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetTextureAlphaMod(texture_, alpha);
      SDL_SetTextureColorMod(texture_, (sprite.color >> 16) & 0xFF, (sprite.color >> 8) & 0xFF, sprite.color & 0xFF);
      const SDL_Rect source{block.x, 0, block.side, block.side};
      const SDL_Rect target{sprite.x - block.side / 2, sprite.y - block.side / 2, block.side, block.side};
      SDL_RenderCopyEx(renderer_, texture_, &source, &target, sprite.angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderFlush(renderer_);  // SDL batches: the drawing happens here
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
};

// Runs the measurements on a page of the given depth (32: X8R8G8B8, 16:
// R5G6B5, as the game asks for).
int Measure(platform::Window* window, int depth) {
  corvane::CSoftRenderClass renderer;
  if (!renderer.Create(kWidth, kHeight, depth, window, false, nullptr)) {
    std::fprintf(stderr, "no renderer of depth %d\n", depth);
    return 1;
  }
  ImageData picture = MakeBlockPicture();
  corvane::RenderTexture* texture = renderer.CreateTextureFromImage(&picture);
  SdlSoftware sdl(picture, depth);
  if (!texture || !sdl.Ready()) {
    std::fprintf(stderr, "cannot make the block textures: %s\n", SDL_GetError());
    return 1;
  }
  std::vector<TextureSection> sections;
  for (const BlockSize& block : kBlocks) sections.push_back(corvane::MakeSection(texture, block.x, 0, block.side, block.side));

  auto drawOurs = [&](const std::vector<Sprite>& sprites) {
    for (const Sprite& sprite : sprites) {
      renderer.RenderTextureSectionRotatedZoomedColorized(sprite.x, sprite.y, &sections[sprite.block], sprite.color,
                                                          sprite.angle, 1.0f, 1.0f);
    }
  };

  std::printf("\nrotated, coloured sprites into a 640 x 480 page of %d bits (%d per call)\n", depth, kSprites);
  std::printf("%-12s %14s %14s %8s\n", "sprites", "ours /ms", "SDL2 /ms", "ratio");
  struct Run {
    const char* name;
    int block;
    uint32_t alpha;
  };
  for (const Run& run : {Run{"8 x 8", 0, 0xFF}, Run{"16 x 16", 1, 0xFF}, Run{"32 x 32", 2, 0xFF},
                         Run{"mixed", -1, 0xFF}, Run{"mixed, alpha", -1, 0x80}}) {
    const std::vector<Sprite> sprites = MakeSprites(run.block, run.alpha);
    const double ours = SecondsPerCall([&] { drawOurs(sprites); });
    const double theirs = SecondsPerCall([&] { sdl.Draw(sprites); });
    std::printf("%-12s %14.1f %14.1f %8.2f\n", run.name, kSprites / (ours * 1e3), kSprites / (theirs * 1e3),
                theirs / ours);
  }

  // A small section masked by another, both on a large texture.
  ImageData large;
  large.CreateData(512, 512, corvane::IF_A8R8G8B8);
  corvane::RenderTexture* largeTexture = renderer.CreateTextureFromImage(&large);
  const TextureSection piece = corvane::MakeSection(largeTexture, 100, 100, 16, 16);
  const TextureSection mask = corvane::MakeSection(largeTexture, 200, 200, 16, 16);
  const double masked = SecondsPerCall([&] {
    for (int i = 0; i < 100; ++i) renderer.RenderTextureSectionMasked(50 + i, 50, &piece, 54 + i, 54, &mask, 0xFFFFFFFF, 0);
  });
  std::printf("masked 16 x 16 sections of a 512 x 512 texture: %.1f /ms\n", 100 / (masked * 1e3));

  corvane::CBasicFont* font = renderer.CreateDefaultFont();
  const char* line = "SCORE 0012345  WAVE 07  HI 0099999";
  const double text = SecondsPerCall([&] {
    for (int row = 0; row < 30; ++row) renderer.DrawText(font, 8, row * 16, line, 0xFFFF00FF);
  });
  std::printf("colour-keyed text: %.1f lines of %zu letters /ms\n", 30 / (text * 1e3), std::char_traits<char>::length(line));

  const std::vector<Sprite> tiny = MakeSprites(0);
  const double frame = SecondsPerCall([&] {
    renderer.FillRect(0, 0, kWidth, kHeight, 0xFF000000);
    drawOurs(tiny);
    renderer.Present(nullptr, nullptr);
  });
  std::printf("full frame (clear, %d tiny blocks, present to an offscreen window): %.2f ms (%.0f frames/s)\n",
              kSprites, frame * 1e3, 1 / frame);

  renderer.Destroy();
  return 0;
}

}  // namespace

int main() {
  platform::Window* window =
      platform::CreateAppWindow("bench", kWidth, kHeight, platform::style::Visible, platform::DefWindowProc, nullptr);
  if (!window) {
    std::fprintf(stderr, "no window (run with SDL_VIDEODRIVER=offscreen)\n");
    return 1;
  }
  int status = 0;
  for (int depth : {32, 16}) status |= Measure(window, depth);
  platform::DestroyAppWindow(window);
  return status;
}
