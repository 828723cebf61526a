/*
 * Checks how Container creates, shares, disposes and frees the objects bound in it. Each Service
 * writes its letter into a shared Diary when it is made, with "!" before it when disposed and "~"
 * when destroyed, so the text of the diary is the exact order of those events.
 */
#include "frame/container/Container.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace vexmoor
{
namespace
{

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary
{
    std::string Text;
};

struct IReader
{
    virtual ~IReader() = default;
    int Padding = 0;
};
struct IWriter
{
    virtual ~IWriter() = default;
    virtual void Dispose() = 0;
};

template <char Name> struct Service : IReader, IWriter
{
    explicit Service(Diary& diary) : Notes(diary) { Notes.Text += Name; }
    ~Service() override { Notes.Text += {'~', Name}; }
    void Dispose() override { Notes.Text += {'!', Name}; }
    Diary& Notes;
};

struct Client
{
    // The number comes from the caller of Create; the references after it are filled in by the
    // container, const or not.
    Client(int number, Service<'a'>& /*first*/, const Service<'b'>& /*second*/, Engine& /*engine*/) : Number(number) {}
    int Number;
};

struct Hen;
struct Egg
{
    explicit Egg(Hen& /*hen*/) {}
};
struct Hen
{
    explicit Hen(Egg& /*egg*/) {}
};

class ContainerTest : public EngineTest
{
protected:
    ContainerTest() { container.BindInstance<Diary>(diary); }

    // The diary comes first so that it is destroyed last: services freed with the arena still
    // write to it from their destructors.
    Diary diary;
    Arena arena;
    Container container{engine, arena};
};

TEST_F(ContainerTest, MakesOneInstanceOnFirstUseForAllItsInterfaces)
{
    container.Bind<IReader, IWriter, Service<'a'>>();
    // Nothing has been resolved yet, and disposing must not create an instance just to dispose of
    // it.
    container.DisposeEach<IWriter>();
    EXPECT_EQ(diary.Text, "");

    // The two interfaces are separate bases of one object, so the cast is needed before their
    // addresses can show that both calls gave the same instance.
    EXPECT_EQ(dynamic_cast<IWriter*>(&container.Resolve<IReader>()), &container.Resolve<IWriter>());
    container.DisposeEach<Service<'b'>, IWriter>();
    EXPECT_EQ(diary.Text, "a!a");

    // A later binding of IWriter takes over from the earlier one: resolving it now makes b.
    container.Bind<IWriter, Service<'b'>>();
    container.Resolve<IWriter>().Dispose();
    EXPECT_EQ(diary.Text, "a!ab!b");
}

TEST_F(ContainerTest, ResolvesArgumentsFromLeftToRightAndFreesInReverse)
{
    container.Bind<Service<'b'>>();
    container.Bind<Service<'a'>>();
    // The order of Client's parameters decides, not that of the bindings: a is made before b
    // although b was bound first.
    EXPECT_EQ(container.Create<Client>(7).Number, 7);
    arena.Clear();
    EXPECT_EQ(diary.Text, "ab~b~a");
}

TEST_F(ContainerTest, NamesTheChainThatFailed)
{
    const auto resolveHen = [&] { container.Resolve<Hen>(); };
    container.Bind<Hen>();
    EXPECT_THAT(resolveHen, ThrowsMessage<std::logic_error>(testing::ContainsRegex("Nothing is bound.*Hen -> .*Egg")));
    // With both bound, Hen needs Egg and Egg needs Hen, so the chain can never be completed.
    container.Bind<Egg>();
    EXPECT_THAT(resolveHen, ThrowsMessage<std::logic_error>(HasSubstr("cycle")));
}

} // namespace
} // namespace vexmoor
