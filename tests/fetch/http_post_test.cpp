// The POST against the local test servers: what goes out, redirects, limits, TLS, credentials and cancel.

#include "fetch/http_get.h"
#include "fetch/http_post.h"

#include "cancel_timing.h"
#include "test_http_server.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <chrono>
#include <map>
#include <regex>
#include <string>

namespace quorvel {
namespace {

using test::SilentListener;
using test::TestHttpServer;

const std::string kEnvelope = "<soap:Envelope>\xE4\xB8\xAD</soap:Envelope>";
const std::vector<std::string> kSoapHeaders = {"Content-Type: text/xml; charset=utf-8",
                                               "SOAPAction: \"urn:a\""};
constexpr size_t kMaxBody = 64u * 1024 * 1024;

HttpOptions TestOptions() {
    HttpOptions options;
    options.resolveTimeoutMs = 1000;
    options.connectTimeoutMs = 2000;
    options.sendTimeoutMs = 300;
    options.receiveTimeoutMs = 700;
    options.caFile = test::GetTestCertificate().certificateFile;
    return options;
}

std::string Md5(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        hex += "0123456789abcdef"[digest[i] >> 4];
        hex += "0123456789abcdef"[digest[i] & 15];
    }
    return hex;
}

// True when the request carries a Digest answer to the challenge below for user "user", password "secret".
bool HasValidDigest(const httplib::Request& request) {
    const std::string authorization = request.get_header_value("Authorization");
    std::map<std::string, std::string> field;
    const std::regex pair(R"re((\w+)=(?:"([^"]*)"|([^,\s]*)))re");
    for (std::sregex_iterator it(authorization.begin(), authorization.end(), pair), end; it != end; ++it) {
        field[(*it)[1]] = (*it)[2].matched ? (*it)[2].str() : (*it)[3].str();
    }
    const std::string ha1 = Md5("user:quorvel:secret");
    const std::string ha2 = Md5(request.method + ":" + field["uri"]);
    return authorization.rfind("Digest ", 0) == 0 && field["username"] == "user" &&
           field["response"] == Md5(ha1 + ":" + field["nonce"] + ":" + field["nc"] + ":" + field["cnonce"] +
                                     ":" + field["qop"] + ":" + ha2);
}

class HttpPostTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (TestHttpServer* server : {&m_plain, &m_tls}) {
            AddRoutes(*server);
        }
        m_tls.Routes().Post("/to-http", [this](const httplib::Request&, httplib::Response& response) {
            Redirect(response, 307, m_plain.Url("/echo"));
        });
        m_plain.Routes().Post("/to-localhost", [this](const httplib::Request&, httplib::Response& response) {
            Redirect(response, 307, "http://localhost:" + std::to_string(m_plain.Port()) + "/credentials");
        });
        m_plain.Start();
        m_tls.Start();
    }

    static void Redirect(httplib::Response& response, int status, const std::string& location) {
        response.status = status;
        response.set_header("Location", location);
    }

    static void AddRoutes(TestHttpServer& server) {
        httplib::Server& routes = server.Routes();
        // Answers 500 with what it got, so that any status is seen to be a response.
        routes.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.status = 500;
            response.set_header("X-Method", request.method);
            response.set_content(request.get_header_value("Content-Type") + "|" +
                                     request.get_header_value("SOAPAction") + "|" +
                                     request.get_header_value("User-Agent") + "|" + request.body,
                                 "text/plain");
        });
        routes.Post(R"(/redirect/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            Redirect(response, std::stoi(request.matches[1]), "/echo");
        });
        routes.Post(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            const int left = std::stoi(request.matches[1]);
            Redirect(response, 307, left == 0 ? "/echo" : "/hop/" + std::to_string(left - 1));
        });
        routes.Post("/credentials", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("[" + request.get_header_value("Authorization") + "][" +
                                     request.get_header_value("Cookie") + "][" +
                                     request.get_header_value("X-Trace") + "]",
                                 "text/plain");
        });
        const auto basic = [](const httplib::Request& request, httplib::Response& response) {
            if (request.get_header_value("Authorization") != "Basic dXNlcjpzZWNyZXQ=") {
                response.status = 401;
                response.set_header("WWW-Authenticate", "Basic realm=\"quorvel\"");
                return;
            }
            response.set_content("basic " + request.body, "text/plain");
        };
        routes.Post("/basic", basic);
        routes.Get("/basic", basic);
        routes.Post("/digest", [](const httplib::Request& request, httplib::Response& response) {
            if (!HasValidDigest(request)) {
                response.status = 401;
                response.set_header("WWW-Authenticate", "Digest realm=\"quorvel\", qop=\"auth\", "
                                                        "nonce=\"5ca1ab1e\", algorithm=MD5");
                return;
            }
            response.set_content("digest " + request.body, "text/plain");
        });
        routes.Post("/stall", [&server](const httplib::Request&, httplib::Response&) {
            server.HoldUntilShutdown();
        });
        routes.Post("/stall-in-body", [&server](const httplib::Request&, httplib::Response& response) {
            server.StallInBody(response);
        });
        routes.Post("/large", [](const httplib::Request&, httplib::Response& response) {
            test::SendSpaces(response, kMaxBody + 1);
        });
    }

    static HttpResponse Post(const std::string& url, const HttpOptions& options = TestOptions()) {
        return HttpPost(url, kEnvelope, kSoapHeaders, options);
    }

    TestHttpServer m_plain{TestHttpServer::Transport::Plain};
    TestHttpServer m_tls{TestHttpServer::Transport::Tls};
};

TEST_F(HttpPostTest, SendsTheBodyWithItsHeadersAndTakesAnyStatusAsTheResponse) {
    const HttpResponse response = Post(m_plain.Url("/echo"));
    EXPECT_TRUE(response.ok()) << response.message;
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.reason, "Internal Server Error");
    ASSERT_NE(response.Header("x-method"), nullptr);
    EXPECT_EQ(*response.Header("x-method"), "POST");
    EXPECT_EQ(response.body, "text/xml; charset=utf-8|\"urn:a\"|Quorvel/1.0|" + kEnvelope);
    EXPECT_EQ(response.finalUrl, m_plain.Url("/echo"));
    EXPECT_GT(response.elapsed.count(), 0);

    HttpOptions replacing = TestOptions();
    replacing.headers = {"SOAPAction: \"urn:b\""};
    EXPECT_EQ(Post(m_plain.Url("/echo"), replacing).body,
              "text/xml; charset=utf-8|\"urn:b\"|Quorvel/1.0|" + kEnvelope);
    replacing.headers = {"X-Bad: a\r\nInjected: b"};
    EXPECT_EQ(Post(m_plain.Url("/echo"), replacing).message, "请求头无效：每个请求头应为一行“名称: 值”。");
}

TEST_F(HttpPostTest, Follows307And308WithTheSameMethodAndBodyButNoOtherRedirect) {
    for (const int status : {307, 308}) {
        const HttpResponse response = Post(m_plain.Url("/redirect/" + std::to_string(status)));
        EXPECT_EQ(response.status, 500) << status;
        EXPECT_EQ(*response.Header("X-Method"), "POST") << status;
        EXPECT_EQ(response.body, "text/xml; charset=utf-8|\"urn:a\"|Quorvel/1.0|" + kEnvelope) << status;
        EXPECT_EQ(response.finalUrl, m_plain.Url("/echo")) << status;
    }
    for (const int status : {301, 302, 303}) {
        const HttpResponse response = Post(m_plain.Url("/redirect/" + std::to_string(status)));
        EXPECT_TRUE(response.ok()) << status;
        EXPECT_EQ(response.status, status);
        ASSERT_NE(response.Header("Location"), nullptr) << status;
        EXPECT_EQ(*response.Header("Location"), "/echo");
    }
    const HttpResponse downgrade = Post(m_tls.Url("/to-http"));
    EXPECT_EQ(downgrade.status, 307);
    EXPECT_TRUE(downgrade.redirectRefused);
    EXPECT_EQ(Post(m_plain.Url("/hop/9")).status, 500); // ten redirects
    EXPECT_EQ(Post(m_plain.Url("/hop/10")).message, "重定向超过 10 次，已停止。");
}

TEST_F(HttpPostTest, StopsASilentServerAndAHugeResponse) {
    EXPECT_EQ(Post(m_plain.Url("/stall")).message, "等待服务器响应超时。");
    const HttpResponse huge = Post(m_plain.Url("/large"));
    EXPECT_EQ(huge.message, "响应内容超过 64 MiB，已停止接收。");
    EXPECT_TRUE(huge.body.empty());
}

TEST_F(HttpPostTest, VerifiesTheServersCertificateAndHost) {
    EXPECT_EQ(Post(m_tls.Url("/echo")).status, 500);
    HttpOptions untrusting = TestOptions();
    untrusting.caFile.clear();
    EXPECT_EQ(Post(m_tls.Url("/echo"), untrusting).message, "服务器证书验证失败。");
    // The certificate names localhost and 127.0.0.1, not this name that leads to the same server.
    HttpOptions wrongHost = TestOptions();
    wrongHost.resolve = {"wrong.test:" + std::to_string(m_tls.Port()) + ":127.0.0.1"};
    EXPECT_EQ(Post("https://wrong.test:" + std::to_string(m_tls.Port()) + "/echo", wrongHost).message,
              "服务器证书验证失败。");
}

TEST_F(HttpPostTest, AnswersBasicAndDigestChallengesWithTheUsersCredentials) {
    HttpOptions credentials = TestOptions();
    credentials.user = "user";
    credentials.password = "secret";
    EXPECT_EQ(Post(m_plain.Url("/basic")).status, 401);
    EXPECT_EQ(Post(m_plain.Url("/basic"), credentials).body, "basic " + kEnvelope);
    const HttpResponse digest = Post(m_plain.Url("/digest"), credentials);
    EXPECT_EQ(digest.status, 200);
    EXPECT_EQ(digest.body, "digest " + kEnvelope);
    // A GET sends them as well.
    EXPECT_EQ(HttpGetBytes(m_plain.Url("/basic"), credentials).body, "basic ");
}

TEST_F(HttpPostTest, CredentialsGoOnlyToTheHostTheyWereGivenFor) {
    HttpOptions options = TestOptions();
    options.user = "user";
    options.password = "secret";
    options.headers = {"Authorization: Bearer token", "Cookie: a=b", "X-Trace: 7"};
    EXPECT_EQ(Post(m_plain.Url("/credentials"), options).body, "[Bearer token][a=b][7]");
    // 127.0.0.1 redirects to localhost: another host, though the same server.
    const HttpResponse redirected = Post(m_plain.Url("/to-localhost"), options);
    EXPECT_EQ(redirected.finalUrl, "http://localhost:" + std::to_string(m_plain.Port()) + "/credentials");
    EXPECT_EQ(redirected.body, "[][][7]");
    options.headers.clear();
    EXPECT_EQ(Post(m_plain.Url("/to-localhost"), options).body, "[][][]");
    // Nor are credentials ever taken from the URL.
    EXPECT_EQ(Post("http://user:secret@127.0.0.1:" + std::to_string(m_plain.Port()) + "/credentials").body,
              "[][][]");
}

TEST_F(HttpPostTest, CancelEndsThePostPromptlyWhileConnectingSendingAndReceiving) {
    const SilentListener unanswered(SilentListener::Stall::Connecting);
    const SilentListener unread(SilentListener::Stall::Sending);
    const std::string smallBody = kEnvelope, largeBody(32u * 1024 * 1024, 'x');
    const struct {
        const char* stage;
        std::string url;
        const std::string& body;
    } cases[] = {
        {"connecting", unanswered.Url("/"), smallBody},
        {"sending", unread.Url("/"), largeBody},
        {"receiving", m_plain.Url("/stall-in-body"), smallBody},
    };
    for (const auto& c : cases) {
        HttpResponse response;
        const std::chrono::milliseconds after = test::RunCancelledAfterStart(
            [&c](const HttpOptions& options) { return HttpPost(c.url, c.body, {}, options); }, response);
        EXPECT_TRUE(response.cancelled) << c.stage << ": " << response.message;
        EXPECT_EQ(response.message, "发送已取消。") << c.stage;
        // The default time-outs are many seconds; a cancel is taken within a few polls.
        EXPECT_LT(after.count(), 2000) << c.stage;
    }
}

} // namespace
} // namespace quorvel
