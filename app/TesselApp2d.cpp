/*
 * Sets up the application object. The constructor publishes its services in the program
 * environment, registers the application's event names and starts listening on the queue; the
 * destructor undoes each of these. Create records the window settings and opens the window. It
 * puts the application's WindowProc into the subclass chain, paints a loading screen, loads the
 * asset project, reads arguments and loads plug-ins. Create fails when no renderer could be
 * loaded. ClassWindowProc sends every window message to windowOwner, which it sets from the
 * creation message.
 */
#include "app/TesselApp2d.h"

#include "app/CommandLine.h"
#include "app/Environment.h"
#include "app/PluginKinds.h"
#include "assets/AssetManager.h"
#include "base/Log.h"
#include "imaging/Format.h"
#include "platform/BuiltinFont.h"
#include "platform/Paint.h"
#include "platform/Window.h"

namespace corvane {
namespace {

// The application whose window is open; the class window procedure hands it
// every message.
CTesselApp2d* windowOwner = nullptr;

}  // namespace

CTesselApp2d::CTesselApp2d()
    : renderer_(RendererPluginKind()),
      sound_(SoundPluginKind()),
      music_(MusicPluginKind()),
      input_(InputPluginKind()) {
  IEnvironment& environment = ProgramEnvironment();
  environment.SetService("AssetLoader", &CAssetManager::Instance());
  environment.SetService("GlobalRegistry", &registry_);
  environment.SetService("GlobalQueue", &CEventQueue::Instance());
  environment.SetService("ImageLoader", &ImageLoaderRegistry::Instance());
  environment.SetService("SubclassManager", &subclassManager_);
  environment.SetService("Logger", &logSwitches_);

  CEventQueue& queue = CEventQueue::Instance();
  // The ids are kept so the destructor can unregister exactly these events.
  changeStateId_ = queue.RegisterEvent("App.ChangeState");
  pushStateId_ = queue.RegisterEvent("App.PushState");
  popStateId_ = queue.RegisterEvent("App.PopState");
  pushStateOnStackId_ = queue.RegisterEvent("App.PushStateOnStack");
  shutDownId_ = queue.RegisterEvent("App.ShutDown");
  toggleWindowModeId_ = queue.RegisterEvent("App.ToggleWindowMode");
  toggleAccelerationId_ = queue.RegisterEvent("App.ToggleAcceleration");
  shuttingDownId_ = queue.RegisterEvent("App.Info.ShuttingDown");
  // The listener is added only after all the application's events are registered.
  queue.AddListener(&eventListener_);
}

CTesselApp2d::~CTesselApp2d() {
  CEventQueue& queue = CEventQueue::Instance();
  for (int id : {changeStateId_, pushStateId_, popStateId_, pushStateOnStackId_, shutDownId_, toggleWindowModeId_,
                 toggleAccelerationId_, shuttingDownId_})
    queue.UnregisterEvent(id);
  // The listener dies with this object whether or not the loop ran.
  queue.RemoveListener(&eventListener_);
  IEnvironment& environment = ProgramEnvironment();
  // These are the same six names the constructor set.
  for (const char* service : {"SubclassManager", "GlobalRegistry", "GlobalQueue", "ImageLoader", "AssetLoader", "Logger"})
    environment.RemoveService(service);
  // A window still open here (the loop never ran) closes without being told:
  // the application is already half gone.
  if (windowOwner == this) windowOwner = nullptr;
  if (window_) platform::DestroyAppWindow(window_);
}

bool CTesselApp2d::Create(uint32_t style, int width, int height, int depth, const char* title, int splashId,
                          int iconId, int menuId) {
  (void)menuId;  // this platform has no window menus
  iconId_ = iconId;
  splashId_ = splashId;
  width_ = width;
  height_ = height;
  depth_ = depth;
  // A caption is always added to the requested style.
  style_ = style | platform::style::Caption;

  // The application is handed over as the creation parameter; ClassWindowProc reads it from lParam
  // on NcCreate to set windowOwner and window_.
  window_ = platform::CreateAppWindow(title, width, height, style_, ClassWindowProc, this);
  if (!window_) {
    LogInfo("CreateWindow failed");
    return false;
  }
  // Registered first, so it sits last in the chain; handlers registered later see each message
  // before it.
  subclassManager_.RegisterHandler("TesselApp2d", this, &CTesselApp2d::WindowProc);
  PaintLoadingScreen();
  // The command listener is removed again here on failure, or later in ExitInstance.
  dispatcher_.AddListener(&commandListener_);
  if (!assetProjectName_.empty()) {
    if (CAssetManager* loader = AssetLoader()) loader->LoadProject(assetProjectName_);
  }
  ParseArguments(ReadProcessArguments());
  LoadPlugins();
  if (!renderer_.Get()) {
    std::string tried;
    // Joins the failed attempts as "first, second, ...".
    for (const std::string& attempt : rendererAttempts_) tried += (tried.empty() ? "" : ", ") + attempt;
    LogError("No Render Device: tried %s", tried.c_str());
    dispatcher_.RemoveListener(&commandListener_);
    return false;
  }
  return true;
}

void CTesselApp2d::ParseCommandLine(const std::string& commandLine) {
  commandLine_ = commandLine;
  // Both parse functions set commandLine_ and arguments_ together, then apply the log option from
  // the result.
  arguments_ = SplitCommandLine(commandLine);
  ApplyLogOption();
}

void CTesselApp2d::ParseArguments(std::vector<std::string> arguments) {
  commandLine_ = JoinCommandLine(arguments);
  arguments_ = std::move(arguments);
  ApplyLogOption();
}

void CTesselApp2d::ApplyLogOption() {
  // Only the last argument is read, and only the first matching prefix applies. For example,
  // "/logfile:a,b" turns on the file switch of each channel that SplitChannelList yields.
  if (arguments_.empty()) return;
  const std::string& last = arguments_.back();
  for (auto [prefix, toFile] : {std::pair{"/logfile:", true}, std::pair{"/log:", false}}) {
    const std::string option = prefix;
    if (last.compare(0, option.size(), option) != 0) continue;
    for (const std::string& channel : SplitChannelList(last.substr(option.size()))) {
      if (toFile) logSwitches_.SetFileSwitch(channel, true);
      else logSwitches_.SetViewerSwitch(channel, true);
    }
    break;
  }
}

bool CTesselApp2d::InitInstance() {
  BuildSplinesAndAnimations();
  return true;
}

void CTesselApp2d::ExitInstance() { dispatcher_.RemoveListener(&commandListener_); }

void CTesselApp2d::PaintLoadingScreen() {
  platform::WindowPainter painter(window_);
  if (!painter.IsValid()) return;
  painter.FillRect(0, 0, painter.Width(), painter.Height(), 0xFF000000);
  const char* text = "loading...";
  // Centres the text: x is half of the width left over after the text's width, and y is half of
  // the height left over after one cell.
  painter.DrawText((painter.Width() - platform::builtin_font::TextWidth(text)) / 2,
                   (painter.Height() - platform::builtin_font::CellHeight) / 2, text, 0xFFFFFFFF);
}

void CTesselApp2d::PaintWithoutRenderer() {
  // With the console closed, the loading screen is painted instead.
  if (!consoleOpen_) {
    PaintLoadingScreen();
    return;
  }
  platform::WindowPainter painter(window_);
  if (!painter.IsValid()) return;
  // The console is drawn on black: drawing over the previous picture would
  // leave the old input line showing through.
  painter.FillRect(0, 0, painter.Width(), painter.Height(), 0xFF000000);
  console_.Draw(painter, painter.Height(), consoleLine_);
}

intptr_t ClassWindowProc(platform::Window* window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  if (message == platform::msg::NcCreate) {
    // On NcCreate, lParam carries the application passed to CreateAppWindow. A null pointer leaves
    // every message with DefWindowProc.
    windowOwner = reinterpret_cast<CTesselApp2d*>(lParam);
    if (windowOwner) windowOwner->window_ = window;
  }
  if (!windowOwner) return platform::DefWindowProc(window, message, wParam, lParam);
  CSubclassManager& chain = windowOwner->GetSubclassManager();
  // An empty chain, such as one before Create registers the application, goes straight to the
  // application's WindowProc.
  if (chain.HasNoHandlers()) return windowOwner->WindowProc(window, message, wParam, lParam);
  return chain.Dispatch(window, message, wParam, lParam);
}

}  // namespace corvane
