// Fuzzes corvane.cfg: the input is the configuration file an application
// reads at start-up. Whatever it says, the frame cap is the display's rate,
// off, or a number of frames a second the loop can wait for.
#include <cstdint>
#include <string>

#include "app/TestApp.h"
#include "text/TestDirectory.h"

namespace {

class ConfiguredApp : public corvane::test::TestApp {
 public:
  using CTesselApp2d::ReadConfiguration;
};

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const corvane::test::TestDirectory scratch;
  const std::string path =
      scratch.MakeFile("corvane.cfg", std::string(reinterpret_cast<const char*>(data), size));
  ConfiguredApp app;
  app.ReadConfiguration(path);
  const int cap = app.GetFrameCap();
  Check(cap == corvane::CTesselApp2d::FrameCapDisplay || (cap >= 0 && cap <= 9999));
  app.ShutDown();
  return 0;
}
