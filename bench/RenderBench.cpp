// The renderers' hot path as the game uses it: block sprites drawn rotated
// and coloured into a 640 x 480 screen by the software renderer, next to
// SDL2's own software renderer drawing the same sprites (SDL_RenderCopyEx
// with a colour modulation) into a surface of the same format, and by the GL
// renderer, next to SDL2's OpenGL renderer doing the same in a window of its
// own (GL work is waited for at the end of every measured call); colour-keyed
// text; and one whole frame of the game's size presented to an offscreen
// window by both of our renderers.
//
// Run headless: SDL_VIDEODRIVER=offscreen (bench/run.sh sets it; OpenGL is
// Mesa's llvmpipe there).
#include <SDL.h>

#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/BestTime.h"
#include "bench/CrowdedWorld.h"
#include "game/BlockDrawing.h"
#include "game/ObjectTypes.h"
#include "imaging/ImageData.h"
#include "platform/Window.h"
#include "render/common/BasicFont.h"
#include "render/gl/GLRenderClass.h"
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

// SDL2's renderer drawing the sprites: its software renderer into a surface
// of the page's format, or its OpenGL renderer into a window of its own.
class SdlSprites {
 public:
  static SdlSprites Software(ImageData& picture, int depth) {
    SdlSprites sprites;
    sprites.surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, depth,
                                                      depth == 16 ? SDL_PIXELFORMAT_RGB565 : SDL_PIXELFORMAT_RGB888);
    if (sprites.surface_) sprites.renderer_ = SDL_CreateSoftwareRenderer(sprites.surface_);
    sprites.MakeTexture(picture);
    return sprites;
  }
  static SdlSprites OpenGL(ImageData& picture) {
    SdlSprites sprites;
    sprites.window_ = SDL_CreateWindow("SDL opengl", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    for (int index = 0; sprites.window_ && index < SDL_GetNumRenderDrivers(); ++index) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string(info.name) == "opengl") {
        sprites.renderer_ = SDL_CreateRenderer(sprites.window_, index, SDL_RENDERER_ACCELERATED);
      }
    }
    sprites.MakeTexture(picture);
    sprites.finish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    return sprites;
  }
  SdlSprites(SdlSprites&& other) noexcept { *this = std::move(other); }
  SdlSprites& operator=(SdlSprites&& other) noexcept {
    std::swap(surface_, other.surface_);
    std::swap(window_, other.window_);
    std::swap(renderer_, other.renderer_);
    std::swap(texture_, other.texture_);
    std::swap(finish_, other.finish_);
    return *this;
  }
  ~SdlSprites() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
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
    if (finish_) finish_();       // and, in GL, after it
  }

 private:
  SdlSprites() = default;
  void MakeTexture(ImageData& picture) {
    SDL_Surface* blocks = SDL_CreateRGBSurfaceWithFormatFrom(picture.GetData(), picture.GetWidth(),
                                                             picture.GetHeight(), 32, picture.GetPitch(),
                                                             SDL_PIXELFORMAT_RGB888);
    if (renderer_ && blocks) texture_ = SDL_CreateTextureFromSurface(renderer_, blocks);
    SDL_FreeSurface(blocks);
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);  // as the page copy: no blending
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  void (*finish_)() = nullptr;
};

// One of our renderers with the block sections on its own texture.
struct Ours {
  corvane::IRenderer2d* renderer;
  std::vector<TextureSection> sections;
  std::function<void()> finish;  // waits until the drawing is done

  bool Start(platform::Window* window, int depth, ImageData& picture) {
    if (!renderer->Create(kWidth, kHeight, depth, window, false, nullptr) || !renderer->BeginScene()) return false;
    corvane::RenderTexture* texture = renderer->CreateTextureFromImage(&picture);
    if (!texture) return false;
    for (const BlockSize& block : kBlocks) {
      sections.push_back(corvane::MakeSection(texture, block.x, 0, block.side, block.side));
    }
    return true;
  }
  void Sprites(const std::vector<Sprite>& sprites) {
    for (const Sprite& sprite : sprites) {
      renderer->RenderTextureSectionRotatedZoomedColorized(sprite.x, sprite.y, &sections[sprite.block], sprite.color,
                                                           sprite.angle, 1.0f, 1.0f);
    }
  }
  void Draw(const std::vector<Sprite>& sprites) {
    Sprites(sprites);
    finish();
  }
  // Clear, the sprites, present.
  void Frame(const std::vector<Sprite>& sprites) {
    renderer->BeginScene();
    renderer->FillRect(0, 0, kWidth, kHeight, 0xFF000000);
    Sprites(sprites);
    renderer->EndScene();
    renderer->Present(nullptr, nullptr);
    finish();
  }
};

// The game's block sections on the bench's block picture.
class BlockSections : public stackraid::SectionSource {
 public:
  explicit BlockSections(const std::vector<TextureSection>& blocks)
      : large_(blocks[1]), small_(blocks[0]), tiny_(corvane::MakeSection(blocks[0].texture, blocks[0].x, 0, 4, 4)) {}
  TextureSection Section(const std::string& name) const override {
    return name == "Block" ? large_ : name == "Block.Small" ? small_ : tiny_;
  }

 private:
  TextureSection large_, small_, tiny_;
};

// Runs the measurements on screens of the given depth (32: X8R8G8B8, 16:
// R5G6B5, as the game asks for).
int Measure(platform::Window* softWindow, platform::Window* glWindow, int depth) {
  ImageData picture = MakeBlockPicture();
  corvane::CSoftRenderClass softRenderer;
  corvane::CGLRenderClass glRenderer;
  Ours soft{&softRenderer, {}, [] {}};
  Ours gl{&glRenderer, {}, [&] { glRenderer.Finish(); }};
  if (!soft.Start(softWindow, depth, picture) || !gl.Start(glWindow, depth, picture)) {
    std::fprintf(stderr, "no renderers of depth %d\n", depth);
    return 1;
  }
  SdlSprites sdlSoftware = SdlSprites::Software(picture, depth);
  SdlSprites sdlGL = SdlSprites::OpenGL(picture);
  if (!sdlSoftware.Ready() || !sdlGL.Ready()) {
    std::fprintf(stderr, "cannot make SDL's block textures: %s\n", SDL_GetError());
    return 1;
  }

  std::printf("\nrotated, coloured sprites into a 640 x 480 screen of %d bits (%d per call), sprites per ms\n", depth,
              kSprites);
  std::printf("%-13s %10s %10s %7s   %10s %10s %7s\n", "sprites", "soft", "SDL soft", "ratio", "GL", "SDL GL",
              "ratio");
  struct Run {
    const char* name;
    int block;
    uint32_t alpha;
  };
  for (const Run& run : {Run{"8 x 8", 0, 0xFF}, Run{"16 x 16", 1, 0xFF}, Run{"32 x 32", 2, 0xFF},
                         Run{"mixed", -1, 0xFF}, Run{"mixed, alpha", -1, 0x80}}) {
    const std::vector<Sprite> sprites = MakeSprites(run.block, run.alpha);
    const auto rate = [&](auto& drawer) { return kSprites / (SecondsPerCall([&] { drawer.Draw(sprites); }) * 1e3); };
    const double softRate = rate(soft), sdlSoftwareRate = rate(sdlSoftware);
    glRenderer.BeginScene();  // SDL's renderer made its own context current
    const double glRate = rate(gl), sdlGLRate = rate(sdlGL);
    std::printf("%-13s %10.1f %10.1f %7.2f   %10.1f %10.1f %7.2f\n", run.name, softRate, sdlSoftwareRate,
                softRate / sdlSoftwareRate, glRate, sdlGLRate, glRate / sdlGLRate);
  }

  // A small section masked by another, both on a large texture.
  ImageData large;
  large.CreateData(512, 512, corvane::IF_A8R8G8B8);
  const auto masked = [&](Ours& ours) {
    corvane::RenderTexture* largeTexture = ours.renderer->CreateTextureFromImage(&large);
    const TextureSection piece = corvane::MakeSection(largeTexture, 100, 100, 16, 16);
    const TextureSection mask = corvane::MakeSection(largeTexture, 200, 200, 16, 16);
    return 100 / (SecondsPerCall([&] {
                    for (int i = 0; i < 100; ++i) {
                      ours.renderer->RenderTextureSectionMasked(50 + i, 50, &piece, 54 + i, 54, &mask, 0xFFFFFFFF, 0);
                    }
                    ours.finish();
                  }) * 1e3);
  };
  glRenderer.BeginScene();
  std::printf("masked 16 x 16 sections of a 512 x 512 texture per ms: soft %.1f, GL %.1f\n", masked(soft), masked(gl));

  const char* line = "SCORE 0012345  WAVE 07  HI 0099999";
  const auto text = [&](Ours& ours) {
    corvane::CBasicFont* font = ours.renderer->CreateDefaultFont();
    return 30 / (SecondsPerCall([&] {
                   for (int row = 0; row < 30; ++row) ours.renderer->DrawText(font, 8, row * 16, line, 0xFFFF00FF);
                   ours.finish();
                 }) * 1e3);
  };
  std::printf("colour-keyed text, lines of %zu letters per ms: soft %.1f, GL %.1f\n",
              std::char_traits<char>::length(line), text(soft), text(gl));

  const std::vector<Sprite> tiny = MakeSprites(0);
  const double softFrame = SecondsPerCall([&] { soft.Frame(tiny); });
  const double glFrame = SecondsPerCall([&] { gl.Frame(tiny); });
  std::printf("full frame (clear, %d turned 8 x 8 blocks, present to an offscreen window): soft %.2f ms "
              "(%.0f frames/s), GL %.2f ms (%.0f frames/s)\n",
              kSprites, softFrame * 1e3, 1 / softFrame, glFrame * 1e3, 1 / glFrame);

  // The game's own drawing of a battle of 3,000 blocks: 60 enemies of 40
  // tiny blocks, 100 shots of 2, 400 spinning pieces of debris.
  stackraid::ObjectTypeRegistry types;
  stackraid::World world(types);
  corvane::bench::FillWorld(world, 60, 400);
  const auto gameFrame = [&](Ours& ours) {
    const BlockSections sections(ours.sections);
    return SecondsPerCall([&] {
      ours.renderer->BeginScene();
      ours.renderer->FillRect(0, 0, kWidth, kHeight, 0xFF000000);
      world.DrawWorld(*ours.renderer, sections);
      ours.renderer->EndScene();
      ours.renderer->Present(nullptr, nullptr);
      ours.finish();
    });
  };
  const double softGame = gameFrame(soft), glGame = gameFrame(gl);
  const std::vector<Sprite> none;
  const double softEmpty = SecondsPerCall([&] { soft.Frame(none); });
  const double glEmpty = SecondsPerCall([&] { gl.Frame(none); });
  std::printf("empty frame (clear, present): soft %.2f ms, GL %.2f ms\n", softEmpty * 1e3, glEmpty * 1e3);
  std::printf("game frame (clear, the world's 3000 blocks, present): soft %.2f ms (%.0f frames/s), GL %.2f ms "
              "(%.0f frames/s)\n",
              softGame * 1e3, 1 / softGame, glGame * 1e3, 1 / glGame);

  softRenderer.Destroy();
  glRenderer.Destroy();
  return 0;
}

}  // namespace

int main() {
  const auto open = [](const char* title) {
    return platform::CreateAppWindow(title, kWidth, kHeight, platform::style::Visible, platform::DefWindowProc,
                                     nullptr);
  };
  platform::Window* softWindow = open("soft");
  platform::Window* glWindow = open("GL");
  if (!softWindow || !glWindow) {
    std::fprintf(stderr, "no window (run with SDL_VIDEODRIVER=offscreen)\n");
    return 1;
  }
  int status = 0;
  for (int depth : {32, 16}) status |= Measure(softWindow, glWindow, depth);
  platform::DestroyAppWindow(glWindow);
  platform::DestroyAppWindow(softWindow);
  return status;
}
