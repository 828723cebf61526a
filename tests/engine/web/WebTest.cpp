/*
 * Sends real requests from CurlHttpClient to a LocalHttpServer and checks which answers count as a
 * success, then checks which addresses SystemLinkOpener lets through. Fetch turns the polled
 * request into a blocking call, so a test can state its expectation on the finished response.
 */
#include "engine/web/CurlHttpClient.h"
#include "engine/web/SystemLinkOpener.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <thread>

namespace vexmoor
{
namespace
{

HttpResponse Fetch(const std::string& url)
{
    // The client is a temporary that is gone after this statement, so the request must be able to
    // finish without it.
    const auto request = CurlHttpClient().Get(url);
    for (int poll = 0; !request->IsDone(); ++poll)
    {
        // At least 30 seconds pass before this throws, so a hanging request fails the test instead
        // of blocking the run.
        if (poll == 30'000)
            throw std::runtime_error("The request never ended: " + url);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return request->Response();
}

TEST(Http, FollowsARedirectAndGivesTheLastAnswer)
{
    // The length is given because a plain literal would end at the zero byte: 3 + 1 + 5 = 9.
    const std::string body("two\0parts", 9);
    LocalHttpServer server;
    server.Serve("/old", {"moved", 302, {{"Location", "/new"}, {"Date", "first"}}});
    server.Serve("/new", {body, 200, {{"Date", "second"}}});

    const HttpResponse response = Fetch(server.Url() + "/old");
    EXPECT_EQ(response.Error, "");
    EXPECT_EQ(response.Body, body);
    EXPECT_EQ(response.Headers.at("date"), "second");
}

TEST(Http, WhatMustNotBeTrustedIsAnError)
{
    LocalHttpServer server;
    server.Serve("/local-file", {"", 302, {{"Location", "file:///etc/passwd"}}});
    server.Serve("/loop", {"", 302, {{"Location", "/loop"}}});
    // One byte over the limit is the smallest body that must fail.
    server.Serve("/huge", {std::string(CurlHttpClient::MaxBodyBytes + 1, 'x')});
    for (const char* target : {"/absent", "/local-file", "/loop", "/huge"})
        EXPECT_FALSE(Fetch(server.Url() + target).Succeeded()) << target;
    EXPECT_FALSE(Fetch("file:///etc/passwd").Succeeded());

    const auto unset = CurlHttpClient().Get("");
    EXPECT_TRUE(unset->IsDone());
    EXPECT_FALSE(unset->Response().Succeeded());
}

TEST(Links, OnlyWebAndStoreLinksAreOpened)
{
    EXPECT_TRUE(SystemLinkOpener::IsAllowed("market://details?id=a.b&referrer=c%3Dd"));
    for (const char* url : {"", "--help", "/bin/sh", "file:///etc/passwd", "https://a --flag", "https://a\nb"})
        EXPECT_FALSE(SystemLinkOpener::IsAllowed(url)) << url;
}

} // namespace
} // namespace vexmoor
