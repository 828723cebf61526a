/*
 * Starts a child by fork, joins its standard output and error into one pipe, and reads that pipe
 * line by line. Program builds on the constructor by passing a body that replaces the copy with
 * another executable. The destructor kills and reaps whatever still runs.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <utility>

namespace vexmoor::realtime
{

ChildProcess::ChildProcess(const std::function<void()>& body)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0 || (_id = fork()) < 0)
        throw std::runtime_error("Cannot start a process");
    if (_id == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copies made by dup2 lack the close-on-exec flag, so they survive execv while the
        // original ends are closed by it.
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        // An exception ends the child here instead of unwinding into its copy of the caller's
        // stack.
        [&]() noexcept { body(); }();
        _exit(EXIT_FAILURE);
    }
    // While the parent held this end open, reading would never meet the end of the output.
    close(ends[1]);
    _output = ends[0];
}

ChildProcess ChildProcess::Program(const std::string& name, std::vector<std::string> arguments)
{
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    std::vector<char*> pointers{program.data()};
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    return ChildProcess([&] { execv(pointers[0], pointers.data()); });
}

ChildProcess::~ChildProcess()
{
    if (_id > 0)
    {
        Signal(SIGKILL);
        ExitCode();
    }
    close(_output);
}

void ChildProcess::Signal(int signal) const
{
    if (_id > 0)
        kill(_id, signal);
}

std::string ChildProcess::ReadLine() const
{
    constexpr int PatienceMilliseconds = 30'000;
    std::string line;
    pollfd output{_output, POLLIN, 0};
    // The patience starts anew for each byte.
    for (char next = 0; poll(&output, 1, PatienceMilliseconds) > 0 && read(_output, &next, 1) == 1 && next != '\n';)
        line += next;
    return line;
}

int ChildProcess::ExitCode()
{
    int status = 0;
    // The id is cleared so that later signals cannot reach another process given the same number.
    waitpid(std::exchange(_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace vexmoor::realtime
