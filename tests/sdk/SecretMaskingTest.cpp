#include "platform/foundation/Console.hpp"
#include "platform/foundation/JsonCoding.hpp"
#include "sdk/api/Digest.hpp"
#include "tests/support/ConsoleCapture.hpp"
#include "sdk/api/SecretMasking.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

using vorek::SecretMasking;

TEST(SecretMasking, MasksSecretFieldsAtAnyDepth) {
    platform::Json body = {{"cardNumber", "4111111111111111"}, {"cvv", "123"}, {"secureKey", "SK1"},
                           {"customer", {{"token", "T1"}, {"password", "P1"}, {"otp", 4242}}},
                           {"cards", {{{"cardToken", "CT1"}}}}, {"amount", 150.5}, {"merchantCode", "M1"},
                           {"note", "paid with 5500-0000-0000-0004"}};
    std::string text = SecretMasking::jsonText(body);
    for (const char* secret : {"4111111111111111", "\"123\"", "SK1", "T1", "P1", "4242", "CT1", "5500-0000-0000-0004"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret << " in " << text;
    for (const char* kept : {"150.5", "M1", "paid with"}) EXPECT_NE(text.find(kept), std::string::npos) << kept;
}

TEST(SecretMasking, MasksHeadersUrlsAndPlainText) {
    std::string headers = SecretMasking::headersText(platform::HttpHeaders{{"Authorization", "Bearer abc.def"}, {"Accept", "application/json"}});
    EXPECT_EQ(headers.find("abc.def"), std::string::npos);
    EXPECT_NE(headers.find("application/json"), std::string::npos);

    std::string url = SecretMasking::url("https://maps.test/geocode/json?latlng=1,2&key=MAPKEY&cardToken=CT9#top");
    EXPECT_EQ(url, "https://maps.test/geocode/json?latlng=1,2&key=***&cardToken=***#top");

    std::string plain = SecretMasking::text("cvv=321&password=pw9 token: tk7 Authorization: Bearer zz1, card 4111 1111 1111 1111 ok");
    for (const char* secret : {"321", "pw9", "tk7", "zz1", "4111 1111 1111 1111"})
        EXPECT_EQ(plain.find(secret), std::string::npos) << secret << " in " << plain;
    EXPECT_NE(plain.find(" ok"), std::string::npos);
    EXPECT_EQ(SecretMasking::text("order 12345 of 2 items"), "order 12345 of 2 items");
}

TEST(SecretMasking, RecognisesSecretNames) {
    for (const char* name : {"Authorization", "cardNumber", "card_number", "cvv", "CVC", "secureKey", "token", "customerToken",
                             "password", "otp", "key", "apiKey", "signature", "mapsKey", "securityCode", "verificationCode", "authCode"})
        EXPECT_TRUE(SecretMasking::isSecretName(name)) << name;
    for (const char* name : {"merchantCode", "amount", "shippingAddress", "Accept", "keyboard"})
        EXPECT_FALSE(SecretMasking::isSecretName(name)) << name;
}

TEST(SecretMasking, LongPlainTextIsMaskedInOnePass) {
    // An error page with a long unbroken run of letters (an inline blob) before a secret pair.
    std::string page = "<html>" + std::string(200000, 'A') + " cvv=321 token=\"tk7\"</html>";
    std::string masked = SecretMasking::text(page);
    EXPECT_EQ(masked.find("321"), std::string::npos);
    EXPECT_EQ(masked.find("tk7"), std::string::npos);
    EXPECT_NE(masked.find(std::string(200000, 'A')), std::string::npos);
    EXPECT_NE(masked.find("cvv=***"), std::string::npos);
    EXPECT_NE(masked.find("token=\"***\""), std::string::npos);
}

TEST(SecretMasking, MasksEveryShapeASecretIsWrittenIn) {
    struct Case {
        const char* text;
        const char* secret;
    };
    const Case cases[] = {
        {"card 4111111111111111 ok", "4111111111111111"},
        {"card 4111 1111 1111 1111 ok", "1111 1111"},
        {"card 4111  1111   1111  1111 ok", "1111   1111"},
        {"card 4111+1111+1111+1111 ok", "1111+1111"},
        {"card 4111.1111.1111.1111 ok", "1111.1111"},
        {"card 4111-1111-1111-1111 ok", "1111-1111"},
        {"card\t4111\t1111\t1111\t1111 ok", "1111\t1111"},
        {"GET /pay?number=4000%200000%200000%200002&x=1", "0000%200002"},
        {"GET /pay?number=4000%2B0000%2B0000%2B0002", "0000%2B0002"},
        {"GET /pay?number=4000%2d0000%2d0000%2d0002", "0000%2d0002"},
        {"card 378282246310005 (amex, 15 digits)", "378282246310005"},
        {"card 4111111111111111 123456 together", "4111111111111111"},
        {R"({"cvv": x4111 1111 1111 1111x "123"})", "1111 1111"},
        {"Authorization: bearer x4111 1111 1111 1111x", "1111 1111"},
        {R"({"cv x4111 1111 1111 1111x v": "123"})", "1111 1111"},
        {R"({"payload":"{\"cvv\":\"737\",\"otp\":\"482913\"}"})", "737"},
        {R"({"payload":"{\"cvv\":\"737\",\"otp\":\"482913\"}"})", "482913"},
        {R"(Params: {"payload":"{\"cvv\":\"737\",\"otp\":\"482913\"}"})", "482913"},
        {R"(body={\"cvv\":\"737\"})", "737"},
        {"Authorization: bearer tok-abc", "tok-abc"},
        {"Authorization: BEARER tok-abc", "tok-abc"},
        {"Authorization: Bearer\ttok-abc", "tok-abc"},
        {"Authorization: Bearer   tok-abc", "tok-abc"},
        {"password=hunter22&user=a", "hunter22"},
        {"passcode: \"hunter22\"", "hunter22"},
        {R"({"signature":"ABCDEF0123"})", "ABCDEF0123"},
        {"signature=ABCDEF0123", "ABCDEF0123"},
        {R"({"secureKey":"9f1e2d3c"})", "9f1e2d3c"},
        {"https://maps.test/geo?key=MAPKEY1", "MAPKEY1"},
        {R"({"apiKey":"AIzaXYZ"})", "AIzaXYZ"},
        {R"({"otpValue":"730155"})", "730155"},
        {R"({"cards":[{"cardToken":"ctok-1"}]})", "ctok-1"},
        {"login pwd=s3cr3t-pw then", "s3cr3t-pw"},
        {"user: mona pass: open-sesame", "open-sesame"},
        {R"({"pinCode":"4821"})", "4821"},
        {R"(Params: {"pin_code": "4821", "x": 1)", "4821"},
        {"password=correct horse battery&user=a", "horse battery"},
        {"password=correct horse battery user=a", "horse battery"},
        {R"(password="correct horse" user=a)", "horse"},
        {"DELETE https://gw.test/api/cards/cardToken/CT-9f8e7d2a", "CT-9f8e7d2a"},
        {"GET /api/cards/cardToken/CT-9f8e7d2a/details?x=1", "CT-9f8e7d2a"},
        // A URL's user-info on each line that prints an address, in JSON's escaped form too, and
        // in the address a base without its trailing slash makes.
        {"url: http://user:pa55w0rd@127.0.0.1:8080/dodeduvo-api/api/merchant/info", "pa55w0rd"},
        {"Request: GET https://user:pa55w0rd@gw.test/x?accountNumber=M1", "pa55w0rd"},
        {"[Request]: POST https://mona:pa55@w0rd#1@gw.test/x", "w0rd#1"},
        {R"(body=http:\/\/user:pa55w0rd@gw.test\/x)", "pa55w0rd"},
        {"url: http://user:pa55w0rd@127.0.0.1:8080dodeduvo-api/api/merchant/info (not a URL: nothing was sent)", "pa55w0rd"},
        // However the address is mangled: a "/", "@" or "#" in the password, a scheme with one
        // slash or none, no scheme at all, JSON's escaped slashes.
        {"url: http://mona:Zq/9secret@127.0.0.1:9/", "9secret"},
        {"Request: GET http://mona:Zq/9secret@127.0.0.1:9/dodeduvo-api/api/merchant/info (not sent: bad URL)", "9secret"},
        {"[Request]: GET http://mona:12/34@127.0.0.1:9/x?accountNumber=M1", "12/34"},
        {"url: https://mona:p@ss/w0rd@gw.test/x", "ss/w0rd"},
        {"url: http:/mona:pw-Zq9@127.0.0.1:9/", "pw-Zq9"},
        {"Request: GET http:mona:pw-Zq9@127.0.0.1:9/", "pw-Zq9"},
        {"url: mona:pw-Zq9@127.0.0.1:9/", "pw-Zq9"},
        {"[Request]: GET //mona:pw-Zq9@127.0.0.1:9/x", "pw-Zq9"},
        {"url: //mona:Zq/9secret@gw.test/", "9secret"},
        // A "#" or "?" after digits, which makes "mona:2024" read as a host and port.
        {"url: http://mona:2024#Winter@127.0.0.1:9/", "2024"},
        {"url: http://mona:2024#Winter@127.0.0.1:9/", "Winter"},
        {"Request: GET http://mona:12?34@127.0.0.1:9/dodeduvo-api/api/merchant/info?accountNumber=M1", "12?34"},
        {"Request: GET http://mona:12?34@127.0.0.1:9/dodeduvo-api/api/merchant/info?accountNumber=M1", "?34@"},
        {"host-app: the gateway at mona:2024#Winter@127.0.0.1:9/ did not answer", "Winter"},
        {"[Request]: GET //mona:12?34@127.0.0.1:9/x", "?34@"},
        // "://" in the password, with or without a scheme before it.
        {"url: http://mona:a://b9secret@gw.test/", "a://"},
        {"url: mona:Zq9://secret@gw.test/", "Zq9"},
        {"url: mona:Zq9pw@gw.test/?next=http://u:p@gw.test/", "Zq9pw"},
        {R"(body={"url":"mona:pw-Zq9@gw.test\/x"})", "pw-Zq9"},
        {R"(body=http:\/mona:pw-Zq9@gw.test\/x)", "pw-Zq9"},
        {"login password: correct horse battery staple", "horse battery staple"},
        {"password: pa,ss word", "ss word"},
        {"password=pa;ss word", "ss word"},
        {"cvv=321,otp=482913 ok", "482913"},
        {R"(password="pa\"ss word" user=a)", "ss word"},
        {R"(Params: {\"cvv\": \"7\\\"37 x\"})", "37 x"},
    };
    for (const auto& c : cases) {
        std::string masked = SecretMasking::text(c.text);
        EXPECT_EQ(masked.find(c.secret), std::string::npos) << c.text << " -> " << masked;
        EXPECT_NE(masked.find(SecretMasking::mask), std::string::npos) << c.text;
    }
    // Text that only looks a little like a secret stays as it is.
    for (const char* kept : {"order 12345 of 2 items", "2024-01-01 12:00:00", "amount 1500.75 EGP", "keyboard=qwerty",
                             "id 123456789012345678901234", "basically fine", "tel +20 100 123 4567", "compass=north",
                             "GET /dodeduvo-api/api/cards/cardToken?merchantCode=M1",
                             // E-mail addresses and "@" in paths and queries are no user-info.
                             "mail mona@example.com about it", "customerEmail=mona@example.com&x=1",
                             "GET /api/customers/mona@example.com/orders", R"({"customerEmail":"mona@example.com"})",
                             "url: http://127.0.0.1:8080/api/points?email=mona@example.com",
                             // Amounts, however many digits their fraction is written with.
                             R"(RESPONSE: {"orderAmount":235.10000000000002,"discountValue":3.3335000000000004})",
                             "balance 716.8600000000001 EGP", "returnpage?orderAmount=230.10000000000002&x=1"})
        EXPECT_EQ(SecretMasking::text(kept), kept);
    // What stands around a masked value stays: the pair after a value with blanks, the path after a token.
    EXPECT_EQ(SecretMasking::text("password=correct horse battery user=a"), "password=*** user=a");
    EXPECT_EQ(SecretMasking::text("GET /api/cards/cardToken/CT-9f8e7d2a/details?x=1"), "GET /api/cards/cardToken/***/details?x=1");
    EXPECT_EQ(SecretMasking::text("login password: correct horse battery staple, then user: mona"),
              "login password: ***, then user: mona");
    EXPECT_EQ(SecretMasking::text(R"(password="pa\"ss word" user=a)"), R"(password="***" user=a)");
    EXPECT_EQ(SecretMasking::text(R"(password="a\\" user=a)"), R"(password="***" user=a)");
    EXPECT_EQ(SecretMasking::url("http://user:pa55w0rd@127.0.0.1:8080dodeduvo-api/api/merchant/info?accountNumber=M1"),
              "http://***@127.0.0.1:8080dodeduvo-api/api/merchant/info?accountNumber=M1");
    // Whatever the password holds, the host follows the address's last "@": an "@" in a path or
    // query masks what stands before it too, more than the user-info but never less.
    EXPECT_EQ(SecretMasking::text("see http://gw.test/a@b and https://u:p@gw.test"), "see http://***@gw.test");
    EXPECT_EQ(SecretMasking::text("see //gw.test/a@b"), "see //***@b");
    EXPECT_EQ(SecretMasking::url("http://mona:2024#Winter@127.0.0.1:9/"), "http://***@127.0.0.1:9/");
    EXPECT_EQ(SecretMasking::url("http://mona:12?34@127.0.0.1:9/x?accountNumber=M1"), "http://***@127.0.0.1:9/x?accountNumber=M1");
    // Each mangled address keeps what follows its user-info.
    EXPECT_EQ(SecretMasking::url("http://mona:Zq/9secret@127.0.0.1:9/"), "http://***@127.0.0.1:9/");
    EXPECT_EQ(SecretMasking::url("http:/mona:pw@127.0.0.1:9/x?a=1"), "http:/***@127.0.0.1:9/x?a=1");
    EXPECT_EQ(SecretMasking::url("mona:pw@127.0.0.1:9/x"), "***@127.0.0.1:9/x");
    EXPECT_EQ(SecretMasking::url("//mona:pw@127.0.0.1:9/x"), "//***@127.0.0.1:9/x");
    EXPECT_EQ(SecretMasking::text("next=http://gw.test/?to=http://u:p@gw.test/x"), "next=http://***@gw.test/x");
    // A comma ends a secret's value only where the name-value form ends.
    EXPECT_EQ(SecretMasking::text("password: pa,ss word"), "password: ***");
    EXPECT_EQ(SecretMasking::text("cvv=321,otp=482913&x=1"), "cvv=***,otp=***&x=1");
    EXPECT_EQ(SecretMasking::url("https://gw.test/api/cards/cardToken/CT-9f8e7d2a?merchantCode=M1"),
              "https://gw.test/api/cards/cardToken/***?merchantCode=M1");
    EXPECT_EQ(SecretMasking::jsonText(platform::Json{{"orderAmount", 235.10000000000002}, {"cvv", "123"}}),
              R"({"orderAmount":235.10000000000002,"cvv":"***"})");
    EXPECT_EQ(SecretMasking::jsonText(platform::Json{{"pinCode", "4821"}, {"pass", "pw"}, {"userPwd", "pw2"}}),
              R"({"pinCode":"***","pass":"***","userPwd":"***"})");
    EXPECT_EQ(SecretMasking::url("https://gw.test/cards?number=4000%200000%200000%200002").find("0002"), std::string::npos);
}

TEST(SecretMasking, EveryConsoleLineIsMaskedWhoeverWritesIt) {
    testsupport::ConsoleCapture capture;
    platform::Console::print("card 4111 1111 1111 1111 cvv=737");
    // The text signed and the signature itself are secrets once made.
    std::string signatureText = "M1REF9f1e2d3c4b5a6978150.00";
    std::string signature = vorek::signatureDigest(signatureText);
    platform::Console::print("signing " + signatureText + " gives " + signature);
    for (const char* secret : {"1111 1111", "737", "9f1e2d3c4b5a6978", signature.c_str()})
        EXPECT_FALSE(capture.contains(secret)) << secret;
    EXPECT_TRUE(capture.contains("signing *** gives ***"));
}

// A password may hold every character user-info allows (the sub-delimiters among them) and those
// a host may paste into it by mistake (blanks, quotes, angle brackets, a backslash): in each shape
// of address the user-info shows as "***", alone and on each line that prints an address, and no
// piece of the password (four letters and digits or more) shows.
TEST(SecretMasking, MasksUserInfoWhateverItsPasswordHolds) {
    const std::vector<std::string> passwords = {
        "Win'ter2024", "O'Brien-2024", "Zq9!Winter", "Zq9$Winter", "Zq9&Winter", "Zq9(Winter)", "Zq9*Winter",
        "Zq9+Winter", "Zq9,Winter", "Zq9;Winter", "Zq9=Winter", "Zq9!$&'()*+,;=Winter", "Zq9 Winter", "Zq9\tWinter",
        "Zq9\"Winter", "Zq9<Winter>", "Zq9\\Winter", "Zq9'\" <Winter>@\\", " Zq9Winter", "'Zq9Winter'",
        "Zq9Winter\n2024"};
    struct Shape {
        std::string before, after, masked;
    };
    const std::vector<Shape> shapes = {{"http://mona:", "@127.0.0.1:9/", "http://***@127.0.0.1:9/"},
                                       {"http://mona:", "@gw.test/x?a=1", "http://***@gw.test/x?a=1"},
                                       {"http:/mona:", "@127.0.0.1:9/", "http:/***@127.0.0.1:9/"},
                                       {"mona:", "@127.0.0.1:9/", "***@127.0.0.1:9/"},
                                       {"//mona:", "@127.0.0.1:9/", "//***@127.0.0.1:9/"}};
    auto pieces = [](const std::string& password) {
        std::vector<std::string> out;
        std::string piece;
        for (char c : password + " ") {
            if (std::isalnum(static_cast<unsigned char>(c))) piece += c;
            else if (piece.size() >= 4) out.push_back(std::exchange(piece, std::string()));
            else piece.clear();
        }
        return out;
    };
    for (const auto& shape : shapes) {
        for (const auto& password : passwords) {
            const std::string address = shape.before + password + shape.after;
            SCOPED_TRACE(address);
            EXPECT_EQ(SecretMasking::url(address), shape.masked);
            // A line of text ends at a line break: a password holding one is checked alone (above).
            // Without a scheme, "mona: " followed by a blank reads as a name and its value.
            if (password.find('\n') != std::string::npos || (shape.before == "mona:" && password[0] == ' ')) continue;
            const std::string lines[] = {"url: " + address, "Request: GET " + address + " (not sent: bad URL)",
                                         "[Request]: POST " + address + "\n[Request Body]: {\"customerEmail\":\"mona@example.com\"}",
                                         "host-app: the gateway at " + address + " did not answer: 9944 Invalid Request",
                                         SecretMasking::jsonText(platform::Json{{"host", "gateway"}, {"url", address}})};
            for (const auto& line : lines) {
                const std::string masked = SecretMasking::text(line);
                EXPECT_NE(masked.find(shape.masked), std::string::npos) << masked;
                for (const auto& piece : pieces(password)) EXPECT_EQ(masked.find(piece), std::string::npos) << piece << " in " << masked;
            }
        }
    }
    // The address ends at its line and at the quote that closes it: what follows keeps showing.
    EXPECT_EQ(SecretMasking::text("[Request]: POST http://mona:Win'ter 24@gw.test/x\n[Request Body]: {\"customerEmail\":\"mona@example.com\"}"),
              "[Request]: POST http://***@gw.test/x\n[Request Body]: {\"customerEmail\":\"mona@example.com\"}");
    EXPECT_EQ(SecretMasking::text(R"(Params: {"returnUrl":"http://gw.test/returnpage","customerEmail":"mona@example.com","at":"12:00"})"),
              R"(Params: {"returnUrl":"http://gw.test/returnpage","customerEmail":"mona@example.com","at":"12:00"})");
    EXPECT_EQ(SecretMasking::text(R"(Params: {"url":"http://mona:a b@gw.test/","customerEmail":"mona@example.com"})"),
              R"(Params: {"url":"http://***@gw.test/","customerEmail":"mona@example.com"})");
}

// A key-value record (the AVL charge's custom properties) is masked by what its value is: the
// property's name shows, and its value is masked only when that name carries a secret.
TEST(SecretMasking, KeyValueRecordsShowTheirNames) {
    const platform::Json body = {{"customProperties",
                                  {{{"key", "senderName"}, {"value", "Mona Adel"}},
                                   {{"key", "transactionPurpose"}, {"value", "Family support"}},
                                   {{"key", "cardToken"}, {"value", "CT-9f8e7d"}}}},
                                 {"maps", {{"key", "AIzaMAPKEY1"}}},
                                 {"cvv", "737"}};
    const std::string masked = SecretMasking::jsonText(body);
    const std::string expected =
        R"({"customProperties":[{"key":"senderName","value":"Mona Adel"},{"key":"transactionPurpose","value":"Family support"},)"
        R"({"key":"cardToken","value":"***"}],"maps":{"key":"***"},"cvv":"***"})";
    EXPECT_EQ(masked, expected);
    // The same in a line of text, as the console masks it again, and a body logged inside a string.
    EXPECT_EQ(SecretMasking::text("Params: " + SecretMasking::jsonText(body)), "Params: " + expected);
    EXPECT_EQ(SecretMasking::text(R"(Params: {"customProperties":[{"key":"cardToken","value":"CT-9f8e7d"}]})"),
              R"(Params: {"customProperties":[{"key":"cardToken","value":"***"}]})");
    EXPECT_EQ(SecretMasking::text(R"(body={\"key\":\"senderName\",\"value\":\"Mona\"} key=MAPKEY)"),
              R"(body={\"key\":\"senderName\",\"value\":\"Mona\"} key=***)");
}

// What is no secret shows as it is, whatever it looks like; every secret beside it stays masked.
// Dates in milliseconds since 1970 (13 digits), a wallet's 15-digit account number and an address
// followed on its line by an e-mail address are what a developer reads the log for.
TEST(SecretMasking, ShowsDatesAccountsAndAddressesBeforeAnEmail) {
    const char* const kept[] = {
        R"(JSONNNN: {"creationDate":1734480000000,"transactionDate":1699000000000,"readyToUseDate":1734480000007})",
        R"(JSONNNN: {"couponExpiry":1737072000000,"expiryDate":"1737072000003","expirationTime":1734652800000.0})",
        R"(JSONNNN: {"accountNumber":"300001012345678","balance":750.5})",
        R"(Params: {"accountNumber":"100001012345678"})",
        "GET /api/loyalty?fromDate=1734480000000&accountNumber=300001012345678",
        R"(body={\"creationDate\":1734480000007})",
        "redirect http://127.0.0.1:9/acs/authenticate?transactionId=3ds-1 for mona@example.com",
        "redirect http://127.0.0.1:9/acs/authenticate?transactionId=3ds-1 for mona@example.com.",
        "url: https://gw.test/x?next=/y for <mona.adel+shop@mail.example.eg>",
        "Request: GET http://127.0.0.1:9/api/points?email=mona@example.com&x=1",
        "http://gw.test/x?mail=mona@example.com",
    };
    for (const char* text : kept)
        EXPECT_EQ(SecretMasking::text(text), text);
    EXPECT_EQ(SecretMasking::url("http://127.0.0.1:8080/api/points?email=mona@example.com"),
              "http://127.0.0.1:8080/api/points?email=mona@example.com");
    const platform::Json record = {{"creationDate", 1734480000000LL},
                                   {"accountNumber", 300001012345678LL},
                                   {"dates", {1734480000007LL, 1699000000000LL}},
                                   {"customProperties", {{{"key", "expiryDate"}, {"value", 1737072000003LL}}}},
                                   {"mobile", "01012345678"}};
    EXPECT_EQ(SecretMasking::jsonText(record), record.dump());

    // Beside them, and in their very shapes, each secret is masked.
    struct Case {
        const char* text;
        const char* secret;
    };
    const Case masked[] = {
        {"card 4111111111111111 ok", "4111111111111111"},
        {"card 4222222222222 (13 digits)", "4222222222222"},
        {"card 4111 1111 1111 1112 mistyped", "1111 1112"},
        {"card 4111-1111-1111-1112", "1111-1112"},
        {R"(JSONNNN: {"creationDate":1734480000000,"note":"paid with 5500000000000004"})", "5500000000000004"},
        {R"(JSONNNN: {"expiryNote":"card 4111111111111111"})", "4111111111111111"},
        {R"(JSONNNN: {"cardNumber":"4111111111111112","creationDate":1734480000000})", "4111111111111112"},
        {R"(JSONNNN: {"cardExpiryDate":"4111 1111 1111 1111"})", "1111 1111"},
        {R"(Params: {"cvv":"737","otp":"482913","expiryDate":1737072000000})", "\"737\""},
        {R"(Params: {"cvv":"737","otp":"482913","expiryDate":1737072000000})", "482913"},
        {"amount 4111111111111111.00", "4111111111111111"},
        {"expirationTime=4111111111111111", "4111111111111111"}, // 16 digits are no date in milliseconds
        {R"({"expiryDate":4111111111111111})", "4111111111111111"},
        {"redirect http://mona:pw-Zq9@127.0.0.1:9/acs for mona@example.com", "pw-Zq9"},
        {"url: http://mona:pa ss@example.com", "pa"},
        {"url: http://mona:pa=ss@example.com", "pa="},
        {"url: http://mona:12/34@gw.test/x for mona@example.com", "12/34"},
        {"see https://u:p4ss@gw.test", "p4ss"},
        {"url: http://mona:Win'ter@gw.test", "Win'ter"},
    };
    for (const auto& c : masked) {
        const std::string out = SecretMasking::text(c.text);
        EXPECT_EQ(out.find(c.secret), std::string::npos) << c.text << " -> " << out;
    }
    const platform::Json secrets = {
        {"note", 4111111111111111LL}, {"dates", {4111111111111111LL}}, {"token", 1734480000000LL}};
    EXPECT_EQ(SecretMasking::jsonText(secrets), R"({"note":"***","dates":["***"],"token":"***"})");
    EXPECT_EQ(SecretMasking::text(
                  "redirect http://127.0.0.1:9/acs/authenticate?transactionId=3ds-1 for mona@example.com token=tk-7"),
              "redirect http://127.0.0.1:9/acs/authenticate?transactionId=3ds-1 for mona@example.com token=***");
}

// A run of 13 to 19 digits that holds a valid card number is masked under every name, an
// account's and a date's included; one that holds none is masked too unless its own pair's name
// says it is an account's number or a date (a card number typed with a wrong digit is still the
// customer's). Only a pair's own name decides: a word before a colon in free text is no name.
TEST(SecretMasking, MasksEveryCardNumberWhateverItsName) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        // A valid card number under an account's name, in free text after "account:", in a query.
        {R"(Params: {"accountNumber":"4111111111111111"})", R"(Params: {"accountNumber":"***"})"},
        {R"(Params: {"accountNumber":4111111111111111})", R"(Params: {"accountNumber":***})"},
        {R"(Params: {"sourceAccount":"4111111111111111","beneficiaryAccount":"5500000000000004"})",
         R"(Params: {"sourceAccount":"***","beneficiaryAccount":"***"})"},
        {"pay from account: 4111111111111111 now", "pay from account: *** now"},
        {"GET /api/transfer?account=4111111111111111&x=1", "GET /api/transfer?account=***&x=1"},
        {R"(body={\"accountNumber\":\"4111111111111111\"})", R"(body={\"accountNumber\":\"***\"})"},
        // A 13-digit valid card number under a date's name.
        {R"(JSONNNN: {"creationDate":4222222222222})", R"(JSONNNN: {"creationDate":***})"},
        {"expiryDate=4222222222222", "expiryDate=***"},
        // A card number with its CVV run on (19 digits, Amex with 4), or one digit before it (17).
        {R"(Params: {"accountNumber":"4111111111111111737"})", R"(Params: {"accountNumber":"***"})"},
        {R"(Params: {"accountNumber":"3782822463100051234"})", R"(Params: {"accountNumber":"***"})"},
        {R"(Params: {"sourceAccount":"74111111111111111"})", R"(Params: {"sourceAccount":"***"})"},
        {R"(JSONNNN: {"transactionDate":"4111111111111111737"})", R"(JSONNNN: {"transactionDate":"***"})"},
        {"card 4111111111111111737 ok", "card *** ok"},
        {"card 74111111111111111 ok", "card *** ok"},
        // A card number with a digit mistyped, in a field that names no secret (the voucher's).
        {R"(Params: {"couponValidationRequest":"4111111111111112"})", R"(Params: {"couponValidationRequest":"***"})"},
        {R"(Params: {"note":4111111111111112})", R"(Params: {"note":***})"},
        {"voucher=4111111111111112&x=1", "voucher=***&x=1"},
        {"paid with 4111111111111112", "paid with ***"},
        {"the voucher of 1734480000000 expires at 1737072000000", "the voucher of *** expires at ***"},
        // Free text before a value decides nothing; the value's own pair's name does.
        {"pay from account: 300001012345678", "pay from account: ***"},
        {R"(Params: {"note":"account: 300001012345678"})", R"(Params: {"note":"account: ***"})"},
        {"creationDate: 1734480000000", "creationDate: ***"},
        {R"(Params: {"accountNumber":"AC 4111111111111112"})", R"(Params: {"accountNumber":"AC ***"})"},
        // A 16-digit number is no time in milliseconds: under a date's name it is masked.
        {R"(JSONNNN: {"expirationTime":4111111111111112})", R"(JSONNNN: {"expirationTime":***})"},
        // The secret names of a card's other codes.
        {R"(Params: {"securityCode":"737","verificationCode":"482913","authCode":"A1B2C3"})",
         R"(Params: {"securityCode":"***","verificationCode":"***","authCode":"***"})"},
        // What an account's or a date's own name keeps showing: a 15-digit account number that is
        // no card, with or without digits around it, and dates in milliseconds since 1970.
        {R"(JSONNNN: {"accountNumber":"300001012345678","creationDate":1734480000000,"expiryDate":"1737072000003"})",
         R"(JSONNNN: {"accountNumber":"300001012345678","creationDate":1734480000000,"expiryDate":"1737072000003"})"},
        {R"(Params: {"sourceAccount":300001012345678,"beneficiaryAccount":"100001012345678"})",
         R"(Params: {"sourceAccount":300001012345678,"beneficiaryAccount":"100001012345678"})"},
        {"GET /api/transfer?account=300001012345678&creationDate=1734480000000",
         "GET /api/transfer?account=300001012345678&creationDate=1734480000000"},
        {R"(JSONNNN: {"creationDate":4222222222220,"expirationTime":1734652800000.0})",
         R"(JSONNNN: {"creationDate":4222222222220,"expirationTime":1734652800000.0})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SecretMasking::text(c.text), c.expected) << c.text;
        // The same body parsed masks alike (a masked number becomes the text "***").
        const std::string line = c.text;
        if (line.rfind("Params: {", 0) != 0 && line.rfind("JSONNNN: {", 0) != 0) continue;
        const std::size_t brace = line.find('{');
        std::string expected = std::string(c.expected).substr(brace);
        for (std::size_t at = expected.find(":***"); at != std::string::npos; at = expected.find(":***", at))
            expected.replace(at, 4, ":\"***\"");
        EXPECT_EQ(SecretMasking::jsonText(platform::coding::parseJson(line.substr(brace))), expected) << line;
    }
    EXPECT_EQ(SecretMasking::url("https://gw.test/api/transfer?account=4111111111111111&from=74111111111111111"),
              "https://gw.test/api/transfer?account=***&from=***");
    EXPECT_EQ(SecretMasking::url("https://gw.test/api/transfer?account=300001012345678"),
              "https://gw.test/api/transfer?account=300001012345678");
    // A key-value record's value is named by its "key".
    const platform::Json record = {{"customProperties",
                                    {{{"key", "sourceAccount"}, {"value", "300001012345678"}},
                                     {{"key", "sourceAccount"}, {"value", "4111111111111111"}},
                                     {{"key", "voucher"}, {"value", "4111111111111112"}}}}};
    EXPECT_EQ(SecretMasking::jsonText(record),
              R"({"customProperties":[{"key":"sourceAccount","value":"300001012345678"},{"key":"sourceAccount","value":"***"},)"
              R"({"key":"voucher","value":"***"}]})");
}
