#pragma once

#include <map>
#include <memory>
#include <string>

namespace vexmoor
{

/// A real HTTP server on a free loopback port. It answers 404 to whatever it was not given.
class LocalHttpServer
{
public:
    struct Answer
    {
        std::string Body;
        int Status = 200;
        std::map<std::string, std::string> Headers{};
    };

    LocalHttpServer();
    ~LocalHttpServer();

    /// With no slash at its end.
    std::string Url() const;
    /// The target is the path with its query, as in "/uc?id=a".
    void Serve(const std::string& target, Answer answer);
    int RequestCount() const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

} // namespace vexmoor
