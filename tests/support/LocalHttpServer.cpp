/*
 * Answers GET requests on a loopback port from a table that a test may fill while the server runs.
 * The constructor binds the port and hands the accept loop to a thread; Serve and the request
 * handler share the table under a mutex, while the request count is atomic and needs none.
 */
#include "support/LocalHttpServer.h"

#include <httplib.h>

namespace vexmoor
{

struct LocalHttpServer::State
{
    httplib::Server Server;
    std::thread Thread;
    int Port = 0;
    std::atomic<int> RequestCount = 0;
    std::mutex AnswersLock;
    std::map<std::string, Answer> Answers;
};

LocalHttpServer::LocalHttpServer() : _state(std::make_unique<State>())
{
    State& state = *_state;
    state.Server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        // Counted before the lookup, so a request that ends in 404 counts too.
        ++state.RequestCount;
        const std::scoped_lock lock(state.AnswersLock);
        const auto found = state.Answers.find(request.target);
        const Answer answer = found == state.Answers.end() ? Answer{"", 404} : found->second;
        response.status = answer.Status;
        response.set_content(answer.Body, "application/octet-stream");
        for (const auto& [name, value] : answer.Headers)
            response.set_header(name, value);
    });
    // Bound before the thread starts, so Url has its port as soon as the constructor returns.
    state.Port = state.Server.bind_to_any_port("127.0.0.1");
    if (state.Port <= 0)
        throw std::runtime_error("No loopback port is free.");
    state.Thread = std::thread([&state] { state.Server.listen_after_bind(); });
    // A server that has not begun to run would miss the request to stop.
    while (!state.Server.is_running())
        std::this_thread::yield();
}

LocalHttpServer::~LocalHttpServer()
{
    // This makes listen_after_bind return; without it the join would wait forever.
    _state->Server.stop();
    _state->Thread.join();
}

std::string LocalHttpServer::Url() const
{
    return "http://127.0.0.1:" + std::to_string(_state->Port);
}

void LocalHttpServer::Serve(const std::string& target, Answer answer)
{
    const std::scoped_lock lock(_state->AnswersLock);
    _state->Answers[target] = std::move(answer);
}

int LocalHttpServer::RequestCount() const
{
    return _state->RequestCount;
}

} // namespace vexmoor
