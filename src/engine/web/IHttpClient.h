#pragma once

#include <map>
#include <memory>
#include <string>

namespace vexmoor
{

struct HttpResponse
{
    /// Empty on success. A status of 400 and up is an error.
    std::string Error;
    std::string Body;
    /// The headers of the last answer, after any redirects, by their lowercase names.
    std::map<std::string, std::string, std::less<>> Headers;

    bool Succeeded() const { return Error.empty(); }
};

/// A request under way. Destroying it abandons it.
class IHttpRequest
{
public:
    virtual ~IHttpRequest() = default;

    /// Moves the transfer on without blocking; ask once a frame until it answers true.
    virtual bool IsDone() = 0;
    /// Complete once IsDone has answered true.
    virtual const HttpResponse& Response() const = 0;
};

class IHttpClient
{
public:
    virtual ~IHttpClient() = default;

    /// An empty address fails at once and quietly.
    virtual std::unique_ptr<IHttpRequest> Get(const std::string& url) = 0;
};

} // namespace vexmoor
