// Lines for a named channel reach the environment's "Logger", formatted.
#include <gtest/gtest.h>

#include "base/Logger.h"
#include "base/ServiceRegistry.h"
#include "tests/support/ChannelLines.h"

namespace corvane {
namespace {

// The first two calls stop at the missing logger and the missing environment, so only the line
// sent while the logger is registered arrives, as channel, ": " and text. The logger is removed
// because it is declared after the registry and is destroyed first.
TEST(LoggerTest, ChannelLinesGoFormattedToTheEnvironmentsLoggerAndNowhereWithoutOne) {
  ServiceRegistry environment;
  LogToChannel(&environment, "Renderer.Full", "no logger yet");
  LogToChannel(nullptr, "Renderer.Full", "no environment");
  test::ChannelLines logger;
  environment.SetService("Logger", &logger);
  LogToChannel(&environment, "Renderer.Full", "%d Adapters found", 2);
  environment.RemoveService("Logger");
  EXPECT_EQ(logger.lines, std::vector<std::string>{"Renderer.Full: 2 Adapters found"});
}

}  // namespace
}  // namespace corvane
