// Whole battles between real processes on loopback: the relay program and three players (tools/netplay), each
// behind a bad stretch of network. The players say what they see, a line a change, and answer SIGTERM with where
// they are; one that cannot answer has hung.

#include "ChildProcess.h"
#include "UdpProxy.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <list>
#include <ranges>

namespace vexmoor::realtime
{
namespace
{

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::seconds;

const LinkConditions BadNetwork{.Delay = 75ms, .Loss = 0.1f};
/// Long enough for the players of one room to land, and for a short round to end.
constexpr Seconds LongestBattle = 180s;
constexpr Seconds LongestAnswer = 15s;
/// Seconds that a Survival battle waits for players; its room closes to newcomers some seconds before the airplane.
constexpr const char* LandingArea = "30";

/// A started program and all that it has said.
struct Process
{
    Process(const std::string& program, const std::vector<std::string>& arguments)
        : Child(ChildProcess::Program(program, arguments))
    {
    }

    /// The last line that starts with this word, without it; empty when there is none.
    std::string Last(std::string_view word) const
    {
        const std::string prefix = std::string(word) + ' ';
        for (const std::string& line : Lines | std::views::reverse)
            if (line.starts_with(prefix))
                return line.substr(prefix.size());
        return {};
    }
    std::vector<std::string> All(std::string_view word) const
    {
        std::vector<std::string> found;
        for (const std::string& line : Lines)
            if (line.starts_with(std::string(word) + ' '))
                found.push_back(line.substr(word.size() + 1));
        return found;
    }
    bool Said(std::string_view line) const { return std::ranges::find(Lines, line) != Lines.end(); }

    ChildProcess Child;
    std::vector<std::string> Lines;
    std::string Partial;
    bool Ended = false;
};

class RealGames : public testing::Test
{
protected:
    ~RealGames() override
    {
        // Whatever a failed case left running goes now, by its id.
        _processes.clear();
    }

    Process& Start(const std::string& program, const std::vector<std::string>& arguments)
    {
        return _processes.emplace_back(program, arguments);
    }

    /// A relay on that port, or on a free one; the address is where it listens.
    Process& StartRelay(std::uint16_t port, Address& address)
    {
        Process& relay = Start("vexmoor-relay", {"--listen", fmt::format("127.0.0.1:{}", port), "--timeout", "3"});
        EXPECT_TRUE(Await([&] { return !relay.Lines.empty(); }, LongestAnswer));
        const std::string& announced = relay.Lines.at(0);
        address = Address::Parse(announced.substr(announced.rfind(' ') + 1)).value();
        return relay;
    }

    /// Three players for each relay, each behind its own bad network. The first of a room creates it, so the others
    /// wait until it has.
    std::vector<std::vector<Process*>> StartPlayers(const std::string& mode, const std::vector<Address>& relays)
    {
        std::vector<std::vector<Process*>> rooms(relays.size());
        for (int seed = 1; seed <= 3; ++seed)
        {
            for (std::size_t room = 0; room < relays.size(); ++room)
            {
                const Address way = _ways.emplace_back(relays[room], BadNetwork).LocalAddress();
                rooms[room].push_back(&Start("vexmoor-netplay", {"--server", way.ToString(), "--mode", mode, "--seed",
                                                                 std::to_string(seed), "--characters", "4", "--round",
                                                                 "40", "--landing", LandingArea}));
            }
            for (const auto& players : rooms)
                EXPECT_TRUE(Await([&] { return players.back()->Said("scene Game"); }, LongestBattle))
                    << Story(*players.back());
        }
        return rooms;
    }

    /// Reads what the processes say until the condition holds; false when it does not in that time.
    bool Await(const std::function<bool()>& condition, Clock::duration patience)
    {
        for (const auto deadline = Clock::now() + patience; !condition();)
        {
            if (Clock::now() > deadline)
                return false;
            Read();
        }
        return true;
    }

    /// Asks each to stop, and expects it to answer from the battle or from the hub and to quit cleanly.
    void ExpectEachEndsInTheBattleOrTheHub(const std::vector<Process*>& players)
    {
        for (Process* player : players)
            player->Child.Signal(SIGTERM);
        for (Process* player : players)
        {
            ASSERT_TRUE(Await([&] { return player->Ended; }, LongestAnswer)) << "It hung.\n" << Story(*player);
            const std::string end = player->Last("end");
            EXPECT_THAT(end, testing::AnyOf(testing::StartsWith("scene=Game"), testing::StartsWith("scene=Base")))
                << Story(*player);
            if (end.starts_with("scene=Base"))
            {
                EXPECT_THAT(end, testing::EndsWith("lobby=1")) << "The hub has not found the relay.\n"
                                                               << Story(*player);
            }
            EXPECT_EQ(player->Child.ExitCode(), 0) << Story(*player);
        }
    }

    /// What a process said, for a failure's message: all but the game's notes.
    static std::string Story(const Process& process)
    {
        std::string story;
        for (const std::string& line : process.Lines)
            if (line.find(" I ") != 12)
                story += line + '\n';
        return story;
    }

    std::list<UdpProxy> _ways;

private:
    void Read()
    {
        std::vector<pollfd> outputs;
        std::vector<Process*> owners;
        for (Process& process : _processes)
            if (!process.Ended)
            {
                outputs.push_back({process.Child.Output(), POLLIN, 0});
                owners.push_back(&process);
            }
        poll(outputs.data(), outputs.size(), 100);
        for (std::size_t index = 0; index < outputs.size(); ++index)
        {
            if (!outputs[index].revents)
                continue;
            Process& process = *owners[index];
            char data[4096];
            const ssize_t size = read(outputs[index].fd, data, sizeof(data));
            if (size <= 0)
            {
                process.Ended = true;
                continue;
            }
            process.Partial.append(data, static_cast<std::size_t>(size));
            for (std::size_t end; (end = process.Partial.find('\n')) != std::string::npos;)
            {
                process.Lines.push_back(process.Partial.substr(0, end));
                process.Partial.erase(0, end + 1);
            }
        }
    }

    std::list<Process> _processes;
};

TEST_F(RealGames, ThreePlayersFinishBothModesOverABadNetworkAndAgreeOnTheOutcome)
{
    for (const std::string mode : {"deathmatch", "survival"})
    {
        SCOPED_TRACE(mode);
        Address address;
        const Process& relay = StartRelay(0, address);
        const std::vector<Process*> players = StartPlayers(mode, {address}).at(0);
        for (Process* player : players)
            ASSERT_TRUE(Await(
                [&] {
                    return player->Last("scene") == "Base" && player->Last("lobby") == "1" &&
                           !player->Last("outcome").empty();
                },
                LongestBattle))
                << Story(*player);

        const auto room = [](const Process* player) {
            const std::string outcome = player->Last("outcome");
            return outcome.substr(0, outcome.find(' '));
        };
        for (Process* player : players)
        {
            EXPECT_EQ(room(player), room(players[0])) << "They played one battle.\n" << Story(relay);
            EXPECT_NE(room(player), "room=none");
        }
        if (mode == "survival")
        {
            // Each saw the others leave at their deaths, or won; only one can have won.
            EXPECT_LE(
                std::ranges::count_if(
                    players, [](const Process* player) { return player->Last("outcome").ends_with("rank=Top#1"); }),
                1);
        }
        else
        {
            // Everybody stays to the end of the round, where the scores stand still.
            for (Process* player : players)
                EXPECT_EQ(player->All("score"), players[0]->All("score")) << Story(*player);
        }
        ExpectEachEndsInTheBattleOrTheHub(players);
    }
}

// At each stage of a Survival battle the master is killed (or, when nobody is master any more, the one who got there),
// and then the relay, which comes back on its port. The four battles run at once, each with a relay of its own, and
// the stages come one after the other.
TEST_F(RealGames, NobodyHangsWhenTheMasterAndThenTheRelayAreKilledAtAnyStageOfABattle)
{
    constexpr Seconds TakeOver = 5s;
    constexpr Seconds RelayAway = 2s;
    constexpr Seconds WayBack = 40s;
    const std::array<std::string, 4> stages{"room", "arrival", "fight", "results"};
    std::vector<Process*> relays;
    std::vector<Address> addresses(stages.size());
    for (Address& address : addresses)
        relays.push_back(&StartRelay(0, address));
    std::vector<std::vector<Process*>> rooms = StartPlayers("survival", addresses);

    for (std::size_t index = 0; index < stages.size(); ++index)
    {
        SCOPED_TRACE(stages[index]);
        std::vector<Process*>& players = rooms[index];
        ASSERT_TRUE(Await(
            [&] { return std::ranges::any_of(players, [&](auto* p) { return p->Said("stage " + stages[index]); }); },
            LongestBattle));
        // The one who reached the results first may have been the master and left; the next one takes over.
        auto victim = players.end();
        (void)Await(
            [&] {
                victim = std::ranges::find_if(players, [](auto* player) { return player->Last("master") == "1"; });
                return victim != players.end();
            },
            TakeOver);
        if (victim == players.end())
            victim = std::ranges::find_if(players, [&](auto* p) { return p->Said("stage " + stages[index]); });
        (*victim)->Child.Signal(SIGKILL);
        players.erase(victim);

        (void)Await([] { return false; }, TakeOver);
        relays[index]->Child.Signal(SIGKILL);
        (void)Await([] { return false; }, RelayAway);
        relays[index] = &StartRelay(addresses[index].Port, addresses[index]);
    }
    const auto survivors = rooms | std::views::join;
    (void)Await(
        [&] {
            return std::ranges::all_of(survivors, [](auto* player) {
                return player->Last("scene") == "Base" && player->Last("lobby") == "1";
            });
        },
        WayBack);
    ExpectEachEndsInTheBattleOrTheHub({survivors.begin(), survivors.end()});
}

} // namespace
} // namespace vexmoor::realtime
