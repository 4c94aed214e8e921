#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/net/HTTPRequest.h"

namespace {

using Engine::FormatException;
using Engine::Uri;

TEST(UriTest, ParsesAbsoluteHttpAddresses) {
  struct Case {
    std::string text, scheme, host;
    int port;
    std::string pathAndQuery, path;
  };
  const std::vector<Case> cases = {
      {"http://example.com", "http", "example.com", 80, "/", "/"},
      {"https://Example.COM:8443/a/b?x=1&y=2#top", "https", "example.com", 8443, "/a/b?x=1&y=2", "/a/b"},
      {"HTTPS://host/", "https", "host", 443, "/", "/"},
      {"http://host?q=1", "http", "host", 80, "/?q=1", "/"},
      {"http://host:/p", "http", "host", 80, "/p", "/p"},
      {"http://127.0.0.1:65535/api/v1//user", "http", "127.0.0.1", 65535, "/api/v1//user", "/api/v1//user"},
      {"http://[::1]:8080/x", "http", "[::1]", 8080, "/x", "/x"},
      {"https://[2001:DB8::7]/", "https", "[2001:db8::7]", 443, "/", "/"},
      {"http://my-host_1.example/a b?c=d e", "http", "my-host_1.example", 80, "/a%20b?c=d%20e", "/a%20b"},
      {"http://host/Grüße", "http", "host", 80, "/Gr%C3%BC%C3%9Fe", "/Gr%C3%BC%C3%9Fe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const Uri uri = Uri::Parse(c.text);
    EXPECT_EQ(uri.text, c.text);
    EXPECT_EQ(uri.scheme, c.scheme);
    EXPECT_EQ(uri.host, c.host);
    EXPECT_EQ(uri.port, c.port);
    EXPECT_EQ(uri.pathAndQuery, c.pathAndQuery);
    EXPECT_EQ(uri.Path(), c.path);
  }
}

TEST(UriTest, RejectsWhatIsNotAnAbsoluteHttpAddress) {
  const std::vector<std::string> cases = {
      "",
      "example.com/path",
      "/relative/path",
      "api/v1/user",
      "ftp://host/file",
      "mailto:someone@example.com",
      "://host/",
      "http://",
      "http:///path",
      "http://:8080/",
      "http://host:0/",
      "http://host:65536/",
      "http://host:123456/",
      "http://host:8a/",
      "http://host:-1/",
      "http://[::1/",
      "http://[not-ip6]/",
      "http://[::1]x/",
      "http://user:secret@host/",
      "http://bad host/",
      "http://host/line\nbreak",
  };
  for (const auto& text : cases) {
    SCOPED_TRACE(text);
    try {
      Uri::Parse(text);
      ADD_FAILURE() << "parsed";
    } catch (const FormatException& e) {
      EXPECT_NE(e.Message().find("\"" + text + "\""), std::string::npos) << e.Message();
    }
  }
  EXPECT_THROW(Engine::HTTPRequest("not an address", Engine::HTTPMethods::Get), FormatException);
}

TEST(UriTest, LoopbackAddresses) {
  const std::vector<std::pair<std::string, bool>> cases = {
      {"http://localhost/", true},
      {"http://LOCALHOST:8080/", true},
      {"http://127.0.0.1/", true},
      {"http://127.255.255.254/", true},
      {"http://[::1]/", true},
      {"http://[0:0:0:0:0:0:0:1]/", true},
      {"http://128.0.0.1/", false},
      {"http://10.0.0.1/", false},
      {"http://[::2]/", false},
      {"http://example.com/", false},
      {"http://localhost.example/", false},
      {"http://127.0.0/", false},
  };
  for (const auto& [text, loopback] : cases) EXPECT_EQ(Uri::Parse(text).IsLoopback(), loopback) << text;
}

}  // namespace
