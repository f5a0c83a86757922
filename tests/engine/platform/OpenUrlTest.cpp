#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace {

/// Records what reaches the platform opener and what is logged.
class OpenUrlTest : public ::testing::Test {
 protected:
  OpenUrlTest() {
    engine::Application::SetUrlOpener([this](const std::string& u) { opened.push_back(u); });
    oldSink = engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
    });
  }
  ~OpenUrlTest() override {
    engine::Application::SetUrlOpener(nullptr);
    engine::Log::SetSink(oldSink);
  }

  std::vector<std::string> opened, warnings;
  engine::Log::Sink oldSink;
};

}  // namespace

TEST_F(OpenUrlTest, OnlyAbsoluteWebAddressesReachTheOpener) {
  struct Case {
    std::string url;
    bool opens;
  };
  const Case cases[] = {
      {"https://example.org/privacy", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/a?b=c&d=%20#top", true},
      {"https://user@example.org:8443/", true},
      {"https://[2001:db8::1]/", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"smb://server/share", false},
      {"ftp://example.org/file", false},
      {"mailto:someone@example.org", false},
      {"--help", false},
      {"-a https://example.org", false},
      {"example.org", false},  // relative
      {"/privacy", false},
      {"http:example.org", false},  // no authority
      {"https://", false},          // no host
      {"https:///etc/passwd", false},
      {"https://:443/", false},
      {"https://user@/", false},
      {"https://[]/", false},
      {"", false},
      {" https://example.org", false},  // spaces, controls and quotes are not URL text
      {"https://example.org/a b", false},
      {"https://example.org/\n--help", false},
      {"https://example.org/\"x\"", false},
      {"https://ex\xC3\xA4mple.org/", false},
      {"httpsx://example.org", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    opened.clear();
    warnings.clear();
    EXPECT_EQ(engine::Application::IsWebUrl(c.url), c.opens);
    engine::Application::OpenURL(c.url);
    if (c.opens) {
      EXPECT_EQ(opened, std::vector<std::string>{c.url});
      EXPECT_TRUE(warnings.empty());
    } else {
      EXPECT_TRUE(opened.empty());
      ASSERT_EQ(warnings.size(), 1u);
      EXPECT_NE(warnings[0].find("refused to open"), std::string::npos) << warnings[0];
    }
  }
}

TEST_F(OpenUrlTest, ARefusedLinkIsLoggedOnOneLineOfPrintableText) {
  engine::Application::OpenURL("file:///x\nforged line\x01" + std::string(300, 'y'));
  ASSERT_EQ(warnings.size(), 1u);
  const std::string& line = warnings[0];
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_NE(line.find("file:///x\\x0aforged line\\x01"), std::string::npos) << line;
  EXPECT_LT(line.size(), 300u);
}
