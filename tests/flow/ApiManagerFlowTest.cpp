// The HTTP client's outcome table over real HTTP against the loopback gateway simulator.
#include "platform/foundation/JsonCoding.hpp"
#include "platform/foundation/MainQueue.hpp"
#include "platform/net/HttpSession.hpp"
#include "sdk/api/ApiManager.hpp"
#include "tests/support/ConsoleCapture.hpp"
#include "tests/support/SimulatorFixture.hpp"

#include <gtest/gtest.h>

#include <ostream>

using platform::HttpMethod;
using platform::Json;
using vorek::ApiManager;
using vorek::NetworkError;

namespace {

// What one call's completion received, with how often and on which thread it ran. The count lets a
// test tell a completion that never came from one that came twice.
struct Outcome {
    int calls = 0;
    bool onMainThread = false;
    std::shared_ptr<const Json> dictionary;
    std::optional<std::string> data;
    std::shared_ptr<vorek::VorekError> error;
};

// Turns the asynchronous client into a call that returns its result. It starts the request, runs
// the main queue until the completion has been counted or the wait of 20 runs out, and returns a
// copy of what was recorded. The record is shared with the completion, so one that arrives after
// the wait has failed still writes to live memory.
Outcome call(const std::string& url, HttpMethod method = HttpMethod::Post, const Json& params = Json::object(),
             std::optional<platform::HttpHeaders> headers = std::nullopt) {
    auto outcome = std::make_shared<Outcome>();
    ApiManager::makeApiCall(url, method, params, headers, [outcome](auto dictionary, auto data, auto error) {
        ++outcome->calls;
        outcome->onMainThread = platform::MainQueue::isMainThread();
        outcome->dictionary = dictionary;
        outcome->data = data;
        outcome->error = error;
    });
    EXPECT_EQ(outcome->calls, 0) << "the completion runs after makeApiCall returns";
    EXPECT_TRUE(platform::MainQueue::shared().runUntil([&] { return outcome->calls > 0; }, 20));
    // Runs whatever is still queued, so that a second completion is counted before the outcome is
    // copied.
    platform::MainQueue::shared().drain();
    return *outcome;
}

// One row of the outcome table: the reply to script and what the caller must then receive. Without
// a code, success is expected, and message and networkError are not looked at.
struct Case {
    const char* name;
    HttpMethod method;
    int status;
    const char* contentType;
    const char* body;
    bool expectDictionary;
    std::optional<std::int64_t> code;  // absent: no error expected
    const char* message;
    std::optional<NetworkError> networkError;
};

/// A failing case names itself in the test's output.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The message that goes with code 102 throughout these tests.
const char* const unparsed = "Response could not be parsed";

// The rows differ in small ways that decide the outcome. A numeric statusCode of 400 in the body
// fails a 200 reply, but the text "500" does not. An array or a bare string succeeds without a
// dictionary. Status 201 fails even with valid JSON. In the 401 row statusCode is reported rather
// than code, and the empty statusDescription gives way to description. A delete succeeds on 200
// even with an HTML body, and fails on 204.
const Case cases[] = {
    {"status_200_statusCode_200", HttpMethod::Post, 200, "application/json", R"({"statusCode":200,"a":1})", true, {}, "", {}},
    {"no_statusCode", HttpMethod::Post, 200, "application/json", R"({"a":1})", true, {}, "", {}},
    {"statusCode_as_text", HttpMethod::Post, 200, "application/json", R"({"statusCode":"500"})", true, {}, "", {}},
    {"charset_parameter", HttpMethod::Put, 200, "application/json; charset=utf-8", R"({"a":1})", true, {}, "", {}},
    {"statusCode_400_in_body", HttpMethod::Post, 200, "application/json",
     R"({"statusCode":400,"statusDescription":"Card declined"})", false, 400, "Card declined", {}},
    {"array_body", HttpMethod::Post, 200, "application/json", "[1,2]", false, {}, "", {}},
    {"fragment_body", HttpMethod::Get, 200, "application/json", "\"hi\"", false, {}, "", {}},
    {"status_500_code_letters", HttpMethod::Post, 500, "application/json", R"({"code":"E12x"})", false, 102, unparsed, {}},
    {"status_401_description", HttpMethod::Post, 401, "application/json",
     R"({"statusCode":401,"code":"77","statusDescription":"","description":"Token expired"})", false, 401, "Token expired", {}},
    {"status_201_is_failure", HttpMethod::Post, 201, "application/json", R"({"a":1})", false, 102, unparsed, {}},
    {"status_404_html", HttpMethod::Post, 404, "text/html", "<html>gone</html>", false, 102, unparsed, NetworkError::Unknown},
    {"status_204_empty", HttpMethod::Post, 204, "", "", false, 102, unparsed, {}},
    {"status_200_empty", HttpMethod::Post, 200, "", "", false, 102, unparsed, NetworkError::Unknown},
    {"not_json", HttpMethod::Post, 200, "application/json", "{oops", false, 102, unparsed, NetworkError::Unknown},
    {"delete_200_any_body", HttpMethod::Delete, 200, "text/html", "<b>done</b>", false, {}, "", {}},
    {"delete_204", HttpMethod::Delete, 204, "", "", false, 102, unparsed, {}},
    {"delete_404", HttpMethod::Delete, 404, "application/json", R"({"statusCode":404})", false, 102, unparsed, NetworkError::Unknown},
};

class ApiManagerOutcome : public testsupport::SimulatorTest, public ::testing::WithParamInterface<Case> {};

} // namespace

TEST_P(ApiManagerOutcome, CompletesOnceOnMainThreadWithTheTableOutcome) {
    const Case& c = GetParam();
    // Each case has a path of its own, so a scripted reply can only answer the case it was written
    // for.
    std::string path = std::string("t/") + c.name;
    sim().script(path, gatewaysim::Reply{c.status, c.contentType, c.body});
    Outcome outcome = call(url(path), c.method);

    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.onMainThread);
    EXPECT_EQ(outcome.dictionary != nullptr, c.expectDictionary);
    if (c.expectDictionary) {
        EXPECT_EQ(*outcome.dictionary, Json::parse(c.body));
    }
    // For an empty body the test leaves open whether data arrives absent or as an empty string.
    if (std::string(c.body).size()) {
        EXPECT_EQ(outcome.data.value_or(""), c.body);
    }
    // A success ends here. The checks below dereference the error, which must be null in this
    // case.
    if (!c.code) {
        EXPECT_EQ(outcome.error, nullptr);
        return;
    }
    ASSERT_NE(outcome.error, nullptr);
    EXPECT_EQ(outcome.error->errorCode(), c.code);
    EXPECT_EQ(outcome.error->message(), std::string(c.message));
    // Both sides are optionals, so a row with {} demands that no network error is set, which is a
    // stricter check than skipping it.
    EXPECT_EQ(outcome.error->networkError(), c.networkError);
}

// The case name becomes part of the test's name. GoogleTest accepts only letters, digits and
// underscores there and needs each name to be unique, so new rows must keep to that.
INSTANTIATE_TEST_SUITE_P(Table, ApiManagerOutcome, ::testing::ValuesIn(cases),
                         [](const auto& info) { return std::string(info.param.name); });

class ApiManagerFlow : public testsupport::SimulatorTest {};

// Covers requests that get no usable HTTP reply: timed out, refused, dropped, or never sent
// because the URL is malformed. All of them share one code and message, so the network error is
// the only thing that tells a caller what happened.
TEST_F(ApiManagerFlow, TransportFailuresCarryTheirNetworkError) {
    sim().script("t/slow", gatewaysim::Reply{200, "application/json", "{}", 5.0});
    // The reply is delayed by 5.0 against a time-out of 0.3, so the client gives up first.
    platform::HttpSession::shared()->setTimeoutOverride(0.3);
    auto timedOut = call(url("t/slow"));
    // The session is shared, so the override is lifted before the next call. Otherwise the other
    // rows, and later tests, would run under the short time-out too.
    platform::HttpSession::shared()->setTimeoutOverride(std::nullopt);

    sim().script("t/drop", gatewaysim::Reply{200, "application/json", R"({"a":1})", 0, true});
    // The calls run while this array is being initialised, in the order written, so the reply for
    // t/drop has to be scripted above. The timed-out outcome was taken earlier, while the override
    // was in force.
    struct {
        const char* name;
        Outcome outcome;
        NetworkError expected;
    } rows[] = {
        {"time-out", timedOut, NetworkError::NotReachedServer},
        {"refused", call("http://127.0.0.1:" + std::to_string(testsupport::closedPort()) + "/x"), NetworkError::NotReachedServer},
        {"dropped", call(url("t/drop")), NetworkError::ConnectionLost},
        {"bad URL", call("http://exa mple.com/x"), NetworkError::IncorrectDataReturned},
        {"delete refused", call("http://127.0.0.1:" + std::to_string(testsupport::closedPort()) + "/x", HttpMethod::Delete),
         NetworkError::NotReachedServer},
    };
    // The refused delete is here because deletes have their own rows in the outcome table, and a
    // transport failure must look the same for them.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.outcome.calls, 1);
        EXPECT_EQ(row.outcome.dictionary, nullptr);
        ASSERT_NE(row.outcome.error, nullptr);
        EXPECT_EQ(row.outcome.error->errorCode(), 102);
        EXPECT_EQ(row.outcome.error->message(), std::string(unparsed));
        EXPECT_EQ(row.outcome.error->networkError(), row.expected);
    }
}

TEST_F(ApiManagerFlow, EveryRequestIsGivenTheLibraryTimeOut) {
    sim().script("t/ok", gatewaysim::Reply{200, "application/json", "{}"});
    // Starts from a value that differs from the expected one, so the 300 read afterwards can only
    // have been set by the call.
    platform::HttpSession::shared()->setTimeoutInterval(1);
    call(url("t/ok"));
    EXPECT_EQ(platform::HttpSession::shared()->timeoutInterval(), 300);
}

// Sends the same parameters by GET, PUT and DELETE, then makes a POST with none. Since call waits
// for each completion, the recorded requests stand in the order of the calls and can be checked by
// index.
TEST_F(ApiManagerFlow, GetSendsParametersInTheQueryOthersAsJsonBody) {
    sim().script("t/echo", gatewaysim::Reply{200, "application/json", "{}"});
    // The text value holds +, & and =, which would change the meaning of a query if they were sent
    // unescaped.
    Json params = {{"merchantCode", "a+b&c=d"}, {"page", 2}, {"flag", true}};
    call(url("t/echo?x=1"), HttpMethod::Get, params, platform::HttpHeaders{{"Accept-Language", "en-gb"}});
    call(url("t/echo"), HttpMethod::Put, params);
    call(url("t/echo"), HttpMethod::Delete, params);
    call(url("t/echo"));

    auto recorded = sim().recordedRequests();
    ASSERT_EQ(recorded.size(), 4u);
    EXPECT_EQ(recorded[0].method, "GET");
    // The query already in the URL stays in front and the parameters follow in order of name. The
    // flag true is sent as 1, and the reserved characters are percent-encoded.
    EXPECT_EQ(recorded[0].query, "x=1&flag=1&merchantCode=a%2Bb%26c%3Dd&page=2");
    // Decoding gives back the original text, so the escaping loses nothing.
    EXPECT_EQ(recorded[0].queryValue("merchantCode"), "a+b&c=d");
    EXPECT_EQ(recorded[0].header("Accept-Language"), "en-gb");
    EXPECT_TRUE(recorded[0].body.empty());
    // These two carry the parameters as a JSON body, DELETE included, with types kept: page stays
    // a number and flag a boolean.
    for (int i : {1, 2}) {
        EXPECT_EQ(Json::parse(recorded[i].body), params);
        EXPECT_EQ(recorded[i].header("Content-Type"), "application/json");
    }
    EXPECT_EQ(recorded[1].method, "PUT");
    EXPECT_EQ(recorded[2].method, "DELETE");
    EXPECT_EQ(recorded[3].method, "POST");
    // An empty parameter object is still sent, as {}, not as an empty body.
    EXPECT_EQ(recorded[3].body, "{}");
}

TEST_F(ApiManagerFlow, BodyNestedTooDeeplyIsRefusedNotACrash) {
    // A hundred thousand arrays inside one another: reading it is refused like any body that is
    // not JSON, and the console lines are still written.
    std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Deep enough to show that the limit leaves ordinary nesting alone: 500 levels against the
    // 100000 above.
    std::string shallow = std::string(500, '[') + std::string(500, ']');
    sim().script("t/deep", gatewaysim::Reply{200, "application/json", deep});
    // The delete gets status 500 because a delete answered with 200 succeeds whatever its body
    // holds, as the outcome table shows, and would give no error to check.
    sim().script("t/deep-delete", gatewaysim::Reply{500, "application/json", deep});
    sim().script("t/shallow", gatewaysim::Reply{200, "application/json", shallow});
    testsupport::ConsoleCapture console;
    for (auto method : {HttpMethod::Post, HttpMethod::Delete}) {
        auto outcome = call(url(method == HttpMethod::Post ? "t/deep" : "t/deep-delete"), method);
        EXPECT_EQ(outcome.calls, 1);
        // The raw body still reaches the caller although it could not be parsed.
        EXPECT_EQ(outcome.data, deep);
        ASSERT_NE(outcome.error, nullptr);
        EXPECT_EQ(outcome.error->errorCode(), 102);
        EXPECT_EQ(outcome.error->networkError(), NetworkError::Unknown);
    }
    // One label comes from the POST and the other from the DELETE, so both logging paths got
    // through the deep body.
    EXPECT_TRUE(console.contains("RESPONSE ERROR: "));
    EXPECT_TRUE(console.contains("Delete Response: "));
    auto nested = call(url("t/shallow"));
    // The body is an array, so success here means no error; as in the table's array_body row, a
    // dictionary is not expected.
    EXPECT_EQ(nested.error, nullptr) << "ordinary nesting still reads";
}

// Nothing is scripted for this path, so the simulator gives its own answer. Code 404 and the
// message must have been read from its body, because a body that cannot be read would give 102.
TEST_F(ApiManagerFlow, UnknownRouteAnswersTheGatewayErrorBody) {
    auto outcome = call(url("no/such/route"));
    ASSERT_NE(outcome.error, nullptr);
    EXPECT_EQ(outcome.error->errorCode(), 404);
    EXPECT_EQ(outcome.error->message(), std::string("No route for POST no/such/route"));
    // A single recorded request shows that the client does not retry after the error.
    EXPECT_EQ(sim().recordedRequests().size(), 1u);
}

// Starts 20 requests before any is waited for. The completions run on the main thread, so the
// plain counter needs no lock. They capture it by reference, which holds only because the test
// stays in this function until all have arrived.
TEST_F(ApiManagerFlow, ConcurrentCallsEachCompleteOnce) {
    sim().script("t/many", gatewaysim::Reply{200, "application/json", R"({"statusCode":200})"});
    int done = 0;
    for (int i = 0; i < 20; ++i)
        ApiManager::makeApiCall(url("t/many"), [&](auto dictionary, auto, auto error) {
            EXPECT_NE(dictionary, nullptr);
            EXPECT_EQ(error, nullptr);
            ++done;
        });
    EXPECT_TRUE(platform::MainQueue::shared().runUntil([&] { return done == 20; }, 20));
    // A surplus completion still in the queue would run here and push the count past 20, which the
    // next line catches.
    platform::MainQueue::shared().drain();
    EXPECT_EQ(done, 20);
}

// Puts sensitive values wherever a call could log them: a header, the query, parameters with
// telling names, a nested object, a card number inside a free-text note, and reply bodies in plain
// text and JSON. Then it searches every captured console line for them.
TEST_F(ApiManagerFlow, ConsoleNeverShowsASecret) {
    const std::vector<std::string> secrets = {"tok-SECRET-bearer", "4111111111111111", "4000 0000 0000 0002", "987",
                                              "SK-secure-key-1", "tok-card-XYZ", "hunter2pw", "552299", "MAPS-KEY-42",
                                              "signature-text-plain"};
    Json params = {{"cardNumber", "4111111111111111"}, {"cvv", "987"}, {"secureKey", "SK-secure-key-1"},
                   {"cardToken", "tok-card-XYZ"}, {"password", "hunter2pw"}, {"otp", "552299"},
                   {"note", "card 4000 0000 0000 0002"}, {"nested", {{"customerToken", "tok-card-XYZ"}}}};
    platform::HttpHeaders headers = {{"Authorization", "Bearer tok-SECRET-bearer"}, {"Accept", "application/json"}};
    std::string query = "?key=MAPS-KEY-42&cardToken=tok-card-XYZ";
    // The replies repeat sensitive values as well, since logging a response can expose them just
    // as logging a request can. This one is not JSON, so it cannot be masked by key after parsing.
    sim().script("t/html", gatewaysim::Reply{500, "text/html", "cvv=987&password=hunter2pw card 4111111111111111"});
    sim().script("t/gone", gatewaysim::Reply{404, "application/json", R"({"token":"tok-card-XYZ","cvv":"987"})"});

    // Capturing starts before the first call, so request lines are examined as well as response
    // lines.
    testsupport::ConsoleCapture console;
    call(url("sim/echo") + query, HttpMethod::Post, params, headers);
    call(url("t/html") + query, HttpMethod::Post, params, headers);
    call(url("t/gone") + query, HttpMethod::Delete, params, headers);
    call(url("t/html") + query, HttpMethod::Get, params, headers);

    // A silent console would pass the search below without proving anything. These checks first
    // make sure that the calls were logged, failures and deletes among them.
    ASSERT_GT(console.lines().size(), 10u);
    EXPECT_TRUE(console.contains("RESPONSE ERROR: "));
    EXPECT_TRUE(console.contains("Delete Response: "));
    // The header's name may appear; only its value has to stay out.
    EXPECT_TRUE(console.contains("Authorization"));
    for (const auto& line : console.lines())
        for (const auto& secret : secrets) EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in: " << line;
}

// A line break in a header could end it early and begin another one. The client must therefore
// refuse the whole request before anything is sent, whichever method is used and whether the
// character is in the name or the value.
TEST_F(ApiManagerFlow, AHeaderWithAControlCharacterSendsNothing) {
    struct HeaderCase {
        const char* name;
        std::string header;
        std::string value;
    };
    // The NUL case passes a length of 26 (10 characters, the NUL, then 15) because a string built
    // from the literal alone would stop at the NUL. Tab, escape and delete show that the rule
    // covers control characters in general, not just line breaks.
    const HeaderCase cases[] = {
        {"CR LF", "Authorization", "Bearer tok\r\nX-Injected: yes"},
        {"LF", "Authorization", "Bearer tok\nX-Injected: yes"},
        {"CR", "Authorization", "Bearer tok\rX-Injected: yes"},
        {"NUL", "Authorization", std::string("Bearer tok\0X-Injected: yes", 26)},
        {"tab", "Authorization", "Bearer tok\tx"},
        {"escape", "Authorization", "Bearer tok\x1b[2J"},
        {"delete", "Authorization", "Bearer tok\x7f"},
        {"another header's value", "Accept-Language", "en-gb\r\nX-Injected: yes"},
        {"a header's name", "X-Name\r\nX-Injected", "yes"},
    };
    sim().script("t/ok", gatewaysim::Reply{200, "application/json", "{}"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the check for an empty record below speaks only for this
        // case's three calls.
        sim().clearRecordedRequests();
        testsupport::ConsoleCapture console;
        for (auto method : {HttpMethod::Post, HttpMethod::Get, HttpMethod::Delete}) {
            // A valid header travels with the bad one, so the test shows that the request is
            // refused as a whole and not sent with the bad header left out.
            platform::HttpHeaders headers = {{"Accept", "application/json"}, {c.header, c.value}};
            auto outcome = call(url("t/ok"), method, Json{{"a", 1}}, headers);
            EXPECT_EQ(outcome.calls, 1);
            EXPECT_TRUE(outcome.onMainThread);
            EXPECT_EQ(outcome.dictionary, nullptr);
            EXPECT_FALSE(outcome.data.has_value());
            ASSERT_NE(outcome.error, nullptr);
            // A code of its own, unlike the 102 of failed replies. There is no data and no network
            // error either, since the network was never used.
            EXPECT_EQ(outcome.error->errorCode(), 9944);
            EXPECT_EQ(outcome.error->message(), std::string("Invalid Request"));
            EXPECT_FALSE(outcome.error->networkError().has_value());
        }
        EXPECT_TRUE(sim().recordedRequests().empty());
        // The console gives the reason for the refusal, while the next check makes sure that the
        // offending text is not printed with it.
        EXPECT_TRUE(console.contains("holds a control character)"));
        EXPECT_FALSE(console.contains("X-Injected: yes"));
    }
    // The same call with a clean value goes out, and carries its headers as given.
    auto outcome = call(url("t/ok"), HttpMethod::Post, Json::object(), platform::HttpHeaders{{"Authorization", "Bearer tok"}});
    EXPECT_EQ(outcome.error, nullptr);
    // Exactly one, because the record was last cleared before the final case and that case sent
    // nothing.
    ASSERT_EQ(sim().recordedRequests().size(), 1u);
    EXPECT_EQ(sim().recordedRequests()[0].header("Authorization"), "Bearer tok");
}
