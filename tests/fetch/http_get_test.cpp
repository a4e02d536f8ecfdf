#include "fetch/http_get.h"
#include "fetch/text_decoding.h"

#include "test_http_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>

namespace quorvel {
namespace {

using test::TestHttpServer;

const std::string kDocument = "<?xml version=\"1.0\" encoding=\"gbk\"?><a>\xD6\xD0\xCE\xC4</a>";
const std::string kDecodedDocument =
    "<?xml version=\"1.0\" encoding=\"gbk\"?><a>\xE4\xB8\xAD\xE6\x96\x87</a>";
constexpr size_t kMaxDownload = 64u * 1024 * 1024;

size_t OpenDescriptors() {
    const std::filesystem::directory_iterator entries("/proc/self/fd");
    return static_cast<size_t>(std::distance(begin(entries), end(entries)));
}

// Short waits so that a silent server is given up within about a second.
HttpOptions TestOptions() {
    HttpOptions options;
    options.resolveTimeoutMs = 1000;
    options.connectTimeoutMs = 2000;
    options.sendTimeoutMs = 300;
    options.receiveTimeoutMs = 700;
    options.caFile = test::GetTestCertificate().certificateFile;
    return options;
}

void Redirect(httplib::Response& response, int status, const std::string& location) {
    response.status = status;
    response.set_header("Location", location);
}

class HttpGetTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (TestHttpServer* server : {&m_plain, &m_tls}) {
            AddCommonRoutes(*server);
        }
        m_plain.Routes().Get("/to-https", [this](const httplib::Request&, httplib::Response& response) {
            Redirect(response, 302, m_tls.Url("/doc"));
        });
        m_plain.Routes().Get("/via-https-to-http",
                             [this](const httplib::Request&, httplib::Response& response) {
                                 Redirect(response, 302, m_tls.Url("/to-http"));
                             });
        m_tls.Routes().Get("/to-http", [this](const httplib::Request&, httplib::Response& response) {
            Redirect(response, 302, m_plain.Url("/doc"));
        });
        m_tls.Routes().Get("/to-https", [](const httplib::Request&, httplib::Response& response) {
            Redirect(response, 301, "/doc");
        });
        m_plain.Start();
        m_tls.Start();
    }

    void AddCommonRoutes(TestHttpServer& server) {
        httplib::Server& routes = server.Routes();
        routes.Get("/doc", [this](const httplib::Request& request, httplib::Response& response) {
            m_userAgent = request.get_header_value("User-Agent");
            response.set_content(kDocument, "text/xml");
        });
        routes.Get("/echo", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content(request.target, "text/plain");
        });
        routes.Get("/authorization", [](const httplib::Request& request, httplib::Response& response) {
            response.set_content("[" + request.get_header_value("Authorization") + "]", "text/plain");
        });
        routes.Get("/empty",
                   [](const httplib::Request&, httplib::Response& response) { response.status = 204; });
        routes.Get(R"(/hop/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
            const int left = std::stoi(request.matches[1]);
            Redirect(response, 302, left == 0 ? "/doc" : "/hop/" + std::to_string(left - 1));
        });
        routes.Get("/to-ftp", [](const httplib::Request&, httplib::Response& response) {
            Redirect(response, 307, "ftp://127.0.0.1/a.wsdl");
        });
        routes.Get("/stall",
                   [&server](const httplib::Request&, httplib::Response&) { server.HoldUntilShutdown(); });
        routes.Get("/stall-in-body", [&server](const httplib::Request&, httplib::Response& response) {
            server.StallInBody(response);
        });
        routes.Get("/truncated", [](const httplib::Request&, httplib::Response& response) {
            response.set_content_provider(100, "text/xml", [](size_t, size_t, httplib::DataSink& sink) {
                sink.write("<a>0123456</a>", 14);
                return false; // the connection closes after 14 of 100 bytes
            });
        });
        routes.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
            // One byte about every 200 ms for 2 s: longer than the receive time-out as a whole.
            response.set_chunked_content_provider("text/xml", [](size_t offset, httplib::DataSink& sink) {
                static const std::string body = "<slow>x</slow>";
                if (offset >= body.size()) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                sink.write(body.data() + offset, 1);
                return true;
            });
        });
        routes.Get("/large", [](const httplib::Request&, httplib::Response& response) {
            test::SendSpaces(response, kMaxDownload + 1);
        });
    }

    struct Outcome {
        bool ok;
        std::string text;
        std::string message;
    };

    static Outcome Get(const std::string& url, const HttpOptions& options = TestOptions()) {
        // The body as a load reads it: decoded into UTF-8.
        const HttpResponse response = HttpGetBytes(url, options);
        Outcome outcome{response.ok(), response.body, response.message};
        if (response.ok()) {
            outcome.ok = DecodeDocumentText(response.body, outcome.text, outcome.message);
        }
        return outcome;
    }

    TestHttpServer m_plain{TestHttpServer::Transport::Plain};
    TestHttpServer m_tls{TestHttpServer::Transport::Tls};
    std::string m_userAgent;
};

TEST_F(HttpGetTest, DownloadsAndDecodesTheBody) {
    for (const std::string& url :
         {m_plain.Url("/doc"), m_tls.Url("/doc"),
          "HTTPS://127.0.0.1:" + std::to_string(m_tls.Port()) + "/doc", m_plain.Url("/to-https"),
          m_tls.Url("/to-https"), m_plain.Url("/hop/9")}) { // /hop/9 is ten redirects
        const Outcome outcome = Get(url);
        EXPECT_TRUE(outcome.ok) << url << ": " << outcome.message;
        EXPECT_EQ(outcome.text, kDecodedDocument) << url;
        EXPECT_EQ(m_userAgent, "Quorvel/1.0") << url;
    }
}

TEST_F(HttpGetTest, ReportsTheUrlThatFinallyAnswered) {
    const struct {
        std::string asked;
        std::string answered;
    } cases[] = {
        {m_plain.Url("/doc"), m_plain.Url("/doc")},
        {m_plain.Url("/hop/2"), m_plain.Url("/doc")},
        {m_plain.Url("/to-https"), m_tls.Url("/doc")},
    };
    for (const auto& c : cases) {
        const HttpResponse response = HttpGetBytes(c.asked, TestOptions());
        EXPECT_TRUE(response.ok()) << c.asked << response.message;
        EXPECT_EQ(response.finalUrl, c.answered) << c.asked;
        EXPECT_EQ(response.body, kDocument) << c.asked;
    }
}

TEST_F(HttpGetTest, SendsPathAndQueryTogether) {
    const Outcome outcome = Get(m_plain.Url("/echo?id=7&name=a%20b&wsdl"));
    EXPECT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(outcome.text, "/echo?id=7&name=a%20b&wsdl");
}

TEST_F(HttpGetTest, SendsNoCredentialsFromTheUrl) {
    const std::string url =
        "http://user:secret@127.0.0.1:" + std::to_string(m_plain.Port()) + "/authorization";
    const Outcome outcome = Get(url);
    EXPECT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(outcome.text, "[]");
}

TEST_F(HttpGetTest, AnExceptionInACallbackStopsTheTransferAndIsThrownAfterIt) {
    HttpOptions options = TestOptions();
    int calls = 0;
    options.onReceived = [&calls](uint64_t, uint64_t) {
        ++calls;
        throw std::runtime_error("observer failed");
    };
    const size_t descriptors = OpenDescriptors();
    EXPECT_THROW(HttpGetBytes(m_plain.Url("/slow"), options), std::runtime_error);
    EXPECT_EQ(calls, 1);
    // Nothing of the transfer is left behind: its connection is closed (the server's end of it may take
    // a moment).
    for (int i = 0; i < 100 && OpenDescriptors() != descriptors; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_EQ(OpenDescriptors(), descriptors);
}

TEST_F(HttpGetTest, ADeadlineEndsTheWholeExchangeWhateverItWaitsFor) {
    HttpOptions options; // time-outs of many seconds
    options.deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    const HttpResponse response = HttpGetBytes(m_plain.Url("/stall"), options);
    EXPECT_EQ(response.message, "网络操作超过了限定的总时间，已停止。");
    EXPECT_EQ(response.limit, HttpLimit::TimeLimit);
    EXPECT_LT(response.elapsed, std::chrono::seconds(2));
}

TEST_F(HttpGetTest, ASlowButSteadyDownloadIsNotCutOff) {
    const Outcome outcome = Get(m_plain.Url("/slow"));
    EXPECT_TRUE(outcome.ok) << outcome.message;
    EXPECT_EQ(outcome.text, "<slow>x</slow>");
}

TEST_F(HttpGetTest, ReportsEachFailureWithItsMessage) {
    HttpOptions untrusting = TestOptions();
    untrusting.caFile.clear();
    const std::string refused = "http://127.0.0.1:" + std::to_string(test::UnusedLoopbackPort()) + "/doc";
    const struct {
        const char* what;
        std::string url;
        HttpOptions options;
        const char* message;
    } cases[] = {
        {"404", m_plain.Url("/nowhere"), TestOptions(), "HTTP 状态码 404。"},
        {"204 without body", m_plain.Url("/empty"), TestOptions(), "下载内容为空。"},
        {"https to http refused", m_tls.Url("/to-http"), TestOptions(), "HTTP 状态码 302。"},
        {"https to http later in the chain", m_plain.Url("/via-https-to-http"), TestOptions(),
         "HTTP 状态码 302。"},
        {"redirect to another scheme", m_plain.Url("/to-ftp"), TestOptions(), "HTTP 状态码 307。"},
        {"eleven redirects", m_plain.Url("/hop/10"), TestOptions(), "下载 WSDL 失败，请检查网络或地址。"},
        {"self-signed certificate", m_tls.Url("/doc"), untrusting, "下载 WSDL 失败，请检查网络或地址。"},
        {"connection refused", refused, TestOptions(), "下载 WSDL 失败，请检查网络或地址。"},
        {"server never answers", m_plain.Url("/stall"), TestOptions(), "下载 WSDL 失败，请检查网络或地址。"},
        {"server falls silent in the body", m_plain.Url("/stall-in-body"), TestOptions(),
         "下载 WSDL 失败，请检查网络或地址。"},
        {"body cut short", m_plain.Url("/truncated"), TestOptions(), "下载 WSDL 失败，请检查网络或地址。"},
        {"body over 64 MiB", m_plain.Url("/large"), TestOptions(), "下载内容过大。"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Get(c.url, c.options);
        EXPECT_FALSE(outcome.ok) << c.what;
        EXPECT_EQ(outcome.message, c.message) << c.what;
        EXPECT_EQ(outcome.text, "") << c.what;
    }
}

TEST_F(HttpGetTest, RefusesUrlsThatDoNotFitOrDoNotParse) {
    const std::string base = m_plain.Url("");
    const struct {
        std::string url;
        bool invalid;
    } cases[] = {
        {"http://" + std::string(512, 'h') + "/a", true},
        {base + "/" + std::string(2047, 'p'), true}, // a path of 2048 with its slash
        {base + "/" + std::string(2046, 'p'), false},
        {base + "/echo?" + std::string(1023, 'q'), true}, // 1024 with the question mark
        {base + "/echo?" + std::string(1022, 'q'), false},
        {"http://", true},
        {"http://exa mple/a", true},
        {"ftp://127.0.0.1/a", true},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Get(c.url);
        EXPECT_EQ(outcome.message == "无效的 URL。", c.invalid) << c.url.size() << ": " << outcome.message;
    }
}

} // namespace
} // namespace quorvel
