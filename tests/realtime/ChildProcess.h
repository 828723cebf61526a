#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace vexmoor::realtime
{

/// A process that cannot outlive its owner. Both of its output streams are read as one.
class ChildProcess
{
public:
    /// Runs a function in a copy of this process, which must not have started any thread yet.
    explicit ChildProcess(const std::function<void()>& body);
    /// Runs a program that lies beside this one.
    static ChildProcess Program(const std::string& name, std::vector<std::string> arguments);
    /// Runs the `vexmoor-relay` that lies beside this program.
    static ChildProcess Relay(std::vector<std::string> arguments)
    {
        return Program("vexmoor-relay", std::move(arguments));
    }
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t Id() const { return _id; }
    void Signal(int signal) const;
    /// Empty at the end of the output, or after a long silence.
    std::string ReadLine() const;
    /// Where its output can be polled and read.
    int Output() const { return _output; }
    /// Waits for the end. -1 when a signal ended it.
    int ExitCode();

private:
    pid_t _id = 0;
    int _output = -1;
};

} // namespace vexmoor::realtime
