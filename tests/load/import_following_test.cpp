// Loads that follow imports: splits as web servers publish them, split files, the notes of imports that
// are not read, and the limits.

#include "load/messages.h"
#include "load/service_load.h"
#include "model/find_operation.h"

#include "temp_dir.h"
#include "test_http_server.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using test::TestHttpServer;

LoadResult LoadFollowing(const std::string& address) {
    LoadOptions options;
    options.followImports = true;
    return LoadServiceDescription(address, options);
}

std::string RequestOf(const LoadResult& load, const std::string& binding, const std::string& operation) {
    const WsdlOperation* found = FindOperation(load.model, binding, operation);
    return found == nullptr ? "(no such operation)" : found->request;
}

std::string ImportsFixture(const std::string& name) {
    return (fs::path(QUORVEL_TEST_DATA_DIR) / "load/imports" / name).string();
}

// A server answering each path and query from a table of documents, counting every request it gets.
class DocumentServer {
public:
    explicit DocumentServer(TestHttpServer::Transport transport = TestHttpServer::Transport::Plain)
        : m_server(transport) {
        m_server.Routes().Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
            const std::string target = request.target;
            ++m_hits[target];
            auto found = m_documents.find(target);
            if (found == m_documents.end()) {
                response.status = 404;
            } else if (found->second == "stall") {
                m_server.StallInBody(response);
            } else if (found->second.rfind("redirect:", 0) == 0) {
                response.status = 302;
                response.set_header("Location", found->second.substr(9));
            } else {
                response.set_content(found->second, "text/xml");
            }
        });
        m_server.Start();
    }

    // "{base}" in a document stands for the server's own "http://127.0.0.1:PORT"; "stall" for an answer
    // whose body never ends, "redirect:URL" for a redirect.
    void Serve(const std::string& target, std::string document) {
        for (size_t at; (at = document.find("{base}")) != std::string::npos;) {
            document.replace(at, 6, Url(""));
        }
        m_documents[target] = document;
    }
    std::string Url(const std::string& target) const { return m_server.Url(target); }
    int Hits(const std::string& target) { return m_hits[target]; }

private:
    TestHttpServer m_server;
    std::map<std::string, std::string> m_documents;
    std::map<std::string, int> m_hits;
};

const char* const kSplitRoot = R"(<wsdl:definitions targetNamespace="http://tempuri.org/"
    xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
    xmlns:tns="http://tempuri.org/" xmlns:i0="urn:orders">
  <wsdl:import namespace="urn:orders" location="?wsdl=wsdl0"/>
  <wsdl:binding name="OrdersBinding" type="i0:IOrders">
    <soap:binding transport="http://schemas.xmlsoap.org/soap/http"/>
    <wsdl:operation name="GetOrder"><soap:operation soapAction="a" style="document"/>
      <wsdl:input><soap:body use="literal"/></wsdl:input></wsdl:operation>
    <wsdl:operation name="Ping"><soap:operation style="rpc"/>
      <wsdl:input><soap:body use="literal"/></wsdl:input></wsdl:operation>
  </wsdl:binding>
  <wsdl:service name="Orders"><wsdl:port name="Port" binding="tns:OrdersBinding"/></wsdl:service>
</wsdl:definitions>)";

// Port type and messages; the part element names no prefix, so it is in these definitions' namespace.
const char* const kSplitWsdl0 = R"(<wsdl:definitions targetNamespace="urn:orders"
    xmlns:wsdl="http://schemas.xmlsoap.org/wsdl/" xmlns:xsd="http://www.w3.org/2001/XMLSchema"
    xmlns:tns="urn:orders">
  <wsdl:types>
    <xsd:schema targetNamespace="urn:orders/Imports">
      <xsd:import schemaLocation="?xsd=xsd0" namespace="urn:orders"/>
      <xsd:import schemaLocation="?xsd=xsd1" namespace="urn:orders:types"/>
    </xsd:schema>
  </wsdl:types>
  <wsdl:message name="GetOrderIn"><wsdl:part name="parameters" element="GetOrder"/></wsdl:message>
  <wsdl:message name="PingIn"><wsdl:part name="text" type="xsd:string"/></wsdl:message>
  <wsdl:portType name="IOrders">
    <wsdl:operation name="GetOrder"><wsdl:input message="tns:GetOrderIn"/></wsdl:operation>
    <wsdl:operation name="Ping"><wsdl:input message="tns:PingIn"/></wsdl:operation>
  </wsdl:portType>
</wsdl:definitions>)";

const char* const kSplitXsd0 = R"(<xs:schema targetNamespace="urn:orders" elementFormDefault="qualified"
    xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:t="urn:orders:types">
  <xs:import namespace="urn:orders:types"/>
  <xs:element name="GetOrder"><xs:complexType><xs:sequence>
    <xs:element name="id" type="xs:int"/><xs:element name="line" type="t:Line"/>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)";

const char* const kSplitXsd1 = R"(<xs:schema targetNamespace="urn:orders:types" elementFormDefault="qualified"
    xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:complexType name="Line"><xs:sequence><xs:element name="sku" type="xs:string"/></xs:sequence></xs:complexType>
</xs:schema>)";

// A root whose schema imports its types by absolute "?xsd=1" addresses.
const char* const kNumberedRoot = R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/"
    xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:xsd="http://www.w3.org/2001/XMLSchema"
    xmlns:tns="urn:hello" targetNamespace="urn:hello">
  <types><xsd:schema><xsd:import namespace="urn:hello" schemaLocation="{base}/Hello?xsd=1"/></xsd:schema></types>
  <message name="sayHello"><part name="parameters" element="tns:sayHello"/></message>
  <portType name="Hello"><operation name="sayHello"><input message="tns:sayHello"/></operation></portType>
  <binding name="HelloBinding" type="tns:Hello"><soap:binding style="document"/>
    <operation name="sayHello"><input><soap:body use="literal"/></input></operation></binding>
  <service name="HelloService"><port name="HelloPort" binding="tns:HelloBinding"/></service>
</definitions>)";

const char* const kNumberedXsd = R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" version="1.0"
    targetNamespace="urn:hello">
  <xs:element name="sayHello"><xs:complexType><xs:sequence>
    <xs:element name="name" type="xs:string" minOccurs="0"/>
  </xs:sequence></xs:complexType></xs:element>
</xs:schema>)";

TEST(ImportFollowing, ReadsSplitsAsServerStacksPublishThem) {
    DocumentServer server;
    server.Serve("/Orders.svc?wsdl", kSplitRoot);
    server.Serve("/Orders.svc?wsdl=wsdl0", kSplitWsdl0);
    server.Serve("/Orders.svc?xsd=xsd0", kSplitXsd0);
    server.Serve("/Orders.svc?xsd=xsd1", kSplitXsd1);
    server.Serve("/Hello?wsdl", kNumberedRoot);
    server.Serve("/Hello?xsd=1", kNumberedXsd);

    const LoadResult single = LoadServiceDescription(server.Url("/Orders.svc?wsdl"));
    EXPECT_TRUE(single.ok) << single.message;
    EXPECT_EQ(single.documentCount, 1u);
    EXPECT_EQ(RequestOf(single, "OrdersBinding", "GetOrder"), "");
    EXPECT_EQ(server.Hits("/Orders.svc?wsdl=wsdl0"), 0);

    const LoadResult split = LoadFollowing(server.Url("/Orders.svc?wsdl"));
    ASSERT_TRUE(split.ok) << split.message;
    EXPECT_TRUE(split.notes.empty()) << split.notes.front().address << split.notes.front().reason;
    EXPECT_EQ(split.documentCount, 4u);
    EXPECT_EQ(RequestOf(split, "OrdersBinding", "GetOrder"),
              "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
              "xmlns:urn=\"urn:orders\" xmlns:urn1=\"urn:orders:types\">\n"
              "   <soapenv:Header/>\n   <soapenv:Body>\n      <urn:GetOrder>\n         <urn:id>?</urn:id>\n"
              "         <urn:line>\n            <urn1:sku>?</urn1:sku>\n         </urn:line>\n"
              "      </urn:GetOrder>\n   </soapenv:Body>\n</soapenv:Envelope>");
    // The rpc wrapper takes the namespace of the definitions that hold the binding.
    EXPECT_EQ(RequestOf(split, "OrdersBinding", "Ping"),
              "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
              "xmlns:tem=\"http://tempuri.org/\">\n   <soapenv:Header/>\n   <soapenv:Body>\n"
              "      <tem:Ping>\n         <text>?</text>\n      </tem:Ping>\n   </soapenv:Body>\n"
              "</soapenv:Envelope>");
    for (const char* target : {"/Orders.svc?wsdl", "/Orders.svc?wsdl=wsdl0", "/Orders.svc?xsd=xsd0"}) {
        EXPECT_EQ(server.Hits(target), 2 - (std::string(target) != "/Orders.svc?wsdl")) << target;
    }

    const LoadResult numbered = LoadFollowing(server.Url("/Hello?wsdl"));
    ASSERT_TRUE(numbered.ok) << numbered.message;
    EXPECT_NE(RequestOf(numbered, "HelloBinding", "sayHello")
                  .find("<urn:sayHello>\n         <!--Optional:-->\n"
                        "         <name>?</name>"),
              std::string::npos)
        << RequestOf(numbered, "HelloBinding", "sayHello");
}

TEST(ImportFollowing, ImportsThatCannotBeReadBecomeNotesAndTheLoadGoesOn) {
    DocumentServer server;
    // Imports in this order: a 404, a redirect whose target includes a document relative to where it was
    // finally fetched (and imports the root again), a refused local file, a page that is no description,
    // and the XML Schema namespace, which is never fetched.
    server.Serve("/c/root?wsdl", R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/"
        xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:xs="http://www.w3.org/2001/XMLSchema"
        xmlns:m="urn:moved" targetNamespace="urn:c">
      <types><xs:schema targetNamespace="urn:c">
        <xs:import namespace="urn:missing" schemaLocation="missing.xsd"/>
        <xs:import namespace="urn:moved" schemaLocation="moved.xsd"/>
        <xs:import namespace="urn:local" schemaLocation="file:///etc/hosts"/>
        <xs:import namespace="urn:page" schemaLocation="page.html"/>
        <xs:import namespace="http://www.w3.org/2001/XMLSchema" schemaLocation="XMLSchema.xsd"/>
      </xs:schema></types>
      <message name="In"><part name="p" element="m:Moved"/></message>
      <portType name="P"><operation name="Op"><input message="m:In"/></operation></portType>
      <binding name="B" type="m:P"><soap:binding style="document"/><operation name="Op"/></binding>
      <service name="S"><port name="Port" binding="m:B"/></service>
    </definitions>)");
    server.Serve("/c/moved.xsd", "redirect:/c/new/moved.xsd");
    server.Serve("/c/new/moved.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"
        targetNamespace="urn:moved"><xs:include schemaLocation="part.xsd"/></xs:schema>)");
    server.Serve("/c/new/part.xsd", R"(<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema"
        targetNamespace="urn:moved">
      <xs:import namespace="urn:c" schemaLocation="../root?wsdl"/>
      <xs:element name="Moved"><xs:complexType><xs:sequence>
        <xs:element name="qty" type="xs:int"/></xs:sequence></xs:complexType></xs:element>
    </xs:schema>)");
    server.Serve("/c/page.html", "<html><body>Not here</body></html>");
    server.Serve("/c/XMLSchema.xsd", "<xs:schema xmlns:xs='http://www.w3.org/2001/XMLSchema'/>");

    const LoadResult load = LoadFollowing(server.Url("/c/root?wsdl"));
    ASSERT_TRUE(load.ok) << load.message;
    EXPECT_EQ(load.documentCount, 3u);
    const std::vector<ImportNote> expected = {
        {server.Url("/c/missing.xsd"), "HTTP 状态码 404。"},
        {"file:///etc/hosts", std::string(load_msg::kImportWebOnly)},
        {server.Url("/c/page.html"), std::string(load_msg::kImportNotDescription)},
    };
    EXPECT_EQ(load.notes, expected);
    EXPECT_NE(RequestOf(load, "B", "Op").find("<urn:Moved>\n         <qty>?</qty>"), std::string::npos)
        << RequestOf(load, "B", "Op");
    EXPECT_EQ(server.Hits("/c/root?wsdl"), 1);
    EXPECT_EQ(server.Hits("/c/new/part.xsd"), 1);
    EXPECT_EQ(server.Hits("/c/XMLSchema.xsd"), 0);
}

TEST(ImportFollowing, HttpsDocumentsReadOnlyHttpsAddresses) {
    DocumentServer plain;
    plain.Serve("/types.xsd", kSplitXsd1);
    DocumentServer secure(TestHttpServer::Transport::Tls);
    secure.Serve("/svc?wsdl", R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/">
        <import namespace="urn:orders:types" location=")" +
                                  plain.Url("/types.xsd") + R"("/></definitions>)");
    LoadOptions options;
    options.followImports = true;
    options.http.caFile = test::GetTestCertificate().certificateFile;
    const LoadResult load = LoadServiceDescription(secure.Url("/svc?wsdl"), options);
    EXPECT_EQ(load.message, "未找到 SOAP binding。");
    const std::vector<ImportNote> expected = {
        {plain.Url("/types.xsd"), std::string(load_msg::kImportHttpsOnly)}};
    EXPECT_EQ(load.notes, expected);
    EXPECT_EQ(plain.Hits("/types.xsd"), 0);
}

TEST(ImportFollowing, ReadsAtMost100Documents) {
    DocumentServer server;
    server.Serve("/chain?wsdl", R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/">
        <import location="chain/1"/></definitions>)");
    for (int i = 1; i <= 120; ++i) {
        server.Serve("/chain/" + std::to_string(i),
                     "<schema xmlns='http://www.w3.org/2001/XMLSchema'><include "
                     "schemaLocation='" +
                         std::to_string(i + 1) + "'/></schema>");
    }
    const LoadResult load = LoadFollowing(server.Url("/chain?wsdl"));
    EXPECT_EQ(load.documentCount, 100u);
    const std::vector<ImportNote> expected = {
        {server.Url("/chain/100"), std::string(load_msg::kImportTooManyDocuments)}};
    EXPECT_EQ(load.notes, expected);
    EXPECT_EQ(server.Hits("/chain/99"), 1);
    EXPECT_EQ(server.Hits("/chain/100"), 0);
}

TEST(ImportFollowing, FilesGiveTheRequestsOfTheirHandFlattenedDocument) {
    const LoadResult flattened = LoadServiceDescription(ImportsFixture("flattened.wsdl"));
    ASSERT_TRUE(flattened.ok) << flattened.message;
    const LoadResult files = LoadFollowing(ImportsFixture("wsdl/service.wsdl"));
    ASSERT_TRUE(files.ok) << files.message;
    EXPECT_TRUE(files.notes.empty()) << files.notes.front().address << files.notes.front().reason;
    EXPECT_EQ(files.documentCount, 6u);
    EXPECT_EQ(files.model, flattened.model);
    // The included schema without namespace resolves its own references in the includer's.
    EXPECT_NE(RequestOf(files, "OrderBinding", "PlaceOrder").find("<urn:code>?</urn:code>"),
              std::string::npos)
        << RequestOf(files, "OrderBinding", "PlaceOrder");
}

TEST(ImportFollowing, Reads64MiBAtMostAndNothingAfterTheDocumentThatWouldPassThem) {
    const test::TempDir dir;
    const std::string root =
        dir.WriteFile("root.wsdl", R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/">
        <import location="small.xsd"/><import location="large.xsd"/><import location="missing.xsd"/>
      </definitions>)");
    dir.WriteFile("small.xsd", "<schema xmlns='http://www.w3.org/2001/XMLSchema'/>");
    const fs::path large = dir.Path() / "large.xsd";
    std::ofstream(large).put('<');
    fs::resize_file(large, 64u * 1024 * 1024);
    const LoadResult load = LoadFollowing(root);
    EXPECT_EQ(load.documentCount, 2u);
    const std::vector<ImportNote> expected = {{large.string(), std::string(load_msg::kImportTooManyBytes)}};
    EXPECT_EQ(load.notes, expected);
}

TEST(ImportFollowing, StopsADownloadOnceItWouldPassTheTotal) {
    // After a 40 MiB import, one of 64 MiB that says so up front, or one sent in chunks: either passes
    // the total, and neither may be taken further than what was left of it.
    constexpr size_t kMiB = 1024 * 1024;
    TestHttpServer server;
    std::atomic<size_t> sent{0};
    const auto provide = [&sent](size_t offset, httplib::DataSink& sink) {
        static const std::string chunk(kMiB, ' ');
        if (offset >= 64 * kMiB) {
            sink.done();
            return true;
        }
        const bool written = sink.write(chunk.data(), chunk.size());
        sent += written ? chunk.size() : 0;
        return written;
    };
    server.Routes().Get("/filler.xsd", [](const httplib::Request&, httplib::Response& response) {
        const std::string spaces(40 * kMiB, ' ');
        response.set_content("<schema xmlns='http://www.w3.org/2001/XMLSchema'>" + spaces + "</schema>",
                             "text/xml");
    });
    server.Routes().Get("/declared.xsd", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(64 * kMiB, "text/xml",
                                      [&](size_t offset, size_t, httplib::DataSink& sink) {
                                          return provide(offset, sink);
                                      });
    });
    server.Routes().Get("/chunked.xsd", [&](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("text/xml", provide);
    });
    for (const std::string import : {"/declared.xsd", "/chunked.xsd"}) {
        server.Routes().Get("/root" + import, [import](const httplib::Request&, httplib::Response& response) {
            response.set_content("<definitions xmlns='http://schemas.xmlsoap.org/wsdl/'>"
                                 "<import location='/filler.xsd'/><import location='" +
                                     import + "'/></definitions>",
                                 "text/xml");
        });
    }
    server.Start();
    for (const std::string import : {"/declared.xsd", "/chunked.xsd"}) {
        sent = 0;
        const LoadResult load = LoadFollowing(server.Url("/root" + import + "?wsdl"));
        const std::vector<ImportNote> expected = {
            {server.Url(import), std::string(load_msg::kImportTooManyBytes)}};
        EXPECT_EQ(load.notes, expected) << import;
        EXPECT_LT(sent, 48 * kMiB) << import;
    }
}

TEST(ImportFollowing, NotesAreSingleLinesWithoutCredentialsAndSayWhyARedirectWasRefused) {
    DocumentServer server;
    const std::string withCredentials =
        "http://user:secret@127.0.0.1:" + server.Url("").substr(17) + "/missing.xsd";
    server.Serve("/svc?wsdl", R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/">
        <import location="a.xsd"/><import location="a.xsd#part"/>
        <import location="bad&#10;ERROR: forged line"/>
        <import location=")" + withCredentials + R"("/>
        <import location="to-ftp.xsd"/></definitions>)");
    server.Serve("/a.xsd", "<schema xmlns='http://www.w3.org/2001/XMLSchema'/>");
    server.Serve("/to-ftp.xsd", "redirect:ftp://127.0.0.1/a.xsd");
    const LoadResult load = LoadFollowing(server.Url("/svc?wsdl"));
    EXPECT_EQ(load.documentCount, 2u);
    EXPECT_EQ(server.Hits("/a.xsd"), 1);
    const std::vector<ImportNote> expected = {
        {"bad\\u000AERROR: forged line", std::string(load_msg::kImportInvalidLocation)},
        {server.Url("/missing.xsd"), "HTTP 状态码 404。"},
        {server.Url("/to-ftp.xsd"), std::string(load_msg::kImportRedirectScheme)},
    };
    EXPECT_EQ(load.notes, expected);
}

TEST(ImportFollowing, LocalImportsReadFromChineseFoldersButNeverFromAnotherMachine) {
    const test::TempDir dir;
    fs::create_directories(dir.Path() / u8"张三" / u8"接口");
    const std::string root = dir.WriteFile("张三/接口/服务.wsdl", R"(<definitions
        xmlns="http://schemas.xmlsoap.org/wsdl/">
      <import location="类型.xsd"/><import location="类型.xsd#part"/><import location="//host/share/x.xsd"/>
      <import location="file:///etc/hosts%00.xsd"/><import location="%E7%B1%BB%E5%9E%8B%202.xsd"/>
      </definitions>)");
    dir.WriteFile("张三/接口/类型.xsd", "<schema xmlns='http://www.w3.org/2001/XMLSchema'/>");
    dir.WriteFile("张三/接口/类型 2.xsd", "<schema xmlns='http://www.w3.org/2001/XMLSchema'/>");
    const LoadResult load = LoadFollowing(root);
    EXPECT_EQ(load.documentCount, 3u);
    const std::vector<ImportNote> expected = {
        {"//host/share/x.xsd", std::string(load_msg::kImportNetworkShare)},
        {"file:///etc/hosts%00.xsd", std::string(load_msg::kImportInvalidLocation)},
    };
    EXPECT_EQ(load.notes, expected);
}

TEST(ImportFollowing, ADocumentFromAPublicAddressImportsNothingFromThisMachineOrAPrivateNetwork) {
    // The names stand for addresses of every kind but every connection goes to the server on loopback,
    // and never through a proxy.
    setenv("no_proxy", "*", 1);
    DocumentServer server;
    const std::string port = server.Url("").substr(17);
    const auto at = [&port](const std::string& host, const std::string& path) {
        return "http://" + host + ":" + port + path;
    };
    server.Serve("/svc?wsdl", R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/">
        <import location="/public.xsd"/>
        <import location=")" + at("private.test", "/a.xsd") + R"("/>
        <import location=")" + at("ula.test", "/b.xsd") + R"("/>
        <import location=")" + at("127.0.0.1", "/c.xsd") + R"("/>
        <import location="/to-localhost.xsd"/></definitions>)");
    server.Serve("/public.xsd", "<schema xmlns='http://www.w3.org/2001/XMLSchema'/>");
    server.Serve("/to-localhost.xsd", "redirect:" + at("localhost", "/d.xsd"));
    LoadOptions options;
    options.followImports = true;
    options.http.connectToLoopback = true;
    options.http.resolve = {"public.test:" + port + ":203.0.113.7", "private.test:" + port + ":10.1.2.3",
                            "ula.test:" + port + ":[fd00::1]"};
    const LoadResult load = LoadServiceDescription(at("public.test", "/svc?wsdl"), options);
    EXPECT_EQ(load.documentCount, 2u);
    const std::string refused(load_msg::kImportPrivateAddress);
    const std::vector<ImportNote> expected = {
        {at("private.test", "/a.xsd"), refused},
        {at("ula.test", "/b.xsd"), refused},
        {at("127.0.0.1", "/c.xsd"), refused},
        {at("public.test", "/to-localhost.xsd"), refused},
    };
    EXPECT_EQ(load.notes, expected);
    for (const char* target : {"/a.xsd", "/b.xsd", "/c.xsd", "/d.xsd"}) {
        EXPECT_EQ(server.Hits(target), 0) << target;
    }
    // The same description on an address of this machine may import from it.
    for (const ImportNote& note : LoadFollowing(server.Url("/svc?wsdl")).notes) {
        EXPECT_NE(note.reason, refused) << note.address;
    }
    EXPECT_EQ(server.Hits("/c.xsd"), 1);
}

// However slow the imports, the walk as a whole ends at its time limit, with a note, and reads nothing after.
TEST(ImportFollowing, TheWalkStopsAtItsTimeLimit) {
    DocumentServer server;
    server.Serve("/svc?wsdl", R"(<definitions xmlns="http://schemas.xmlsoap.org/wsdl/">
        <import location="/first.xsd"/><import location="/slow.xsd"/><import location="/after.xsd"/>
      </definitions>)");
    server.Serve("/first.xsd", "<schema xmlns='http://www.w3.org/2001/XMLSchema'/>");
    server.Serve("/slow.xsd", "stall");
    server.Serve("/after.xsd", "<schema xmlns='http://www.w3.org/2001/XMLSchema'/>");
    LoadOptions options;
    options.followImports = true;
    options.importTimeLimit = std::chrono::milliseconds(300);
    const LoadResult load = LoadServiceDescription(server.Url("/svc?wsdl"), options);
    EXPECT_EQ(load.documentCount, 2u);
    const std::vector<ImportNote> expected = {{server.Url("/slow.xsd"), std::string(load_msg::kImportTimeLimit)}};
    EXPECT_EQ(load.notes, expected);
    EXPECT_EQ(server.Hits("/after.xsd"), 0);
}

} // namespace
} // namespace quorvel
