/*
 * Gives the physics tests their world: helpers that build objects from JSON fields or templates, a
 * component that records contacts and triggers, and one that walks a body. Tests create things,
 * set them moving, run the engine and then read the record through Seen.
 */
#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/ObjectTemplate.h"
#include "support/EngineTest.h"

#include <fmt/core.h>

namespace vexmoor
{

/// Writes down what the physics tells its object.
class Witness final : public Component
{
public:
    void OnContact(const Contact& contact) override
    {
        Touched.push_back(contact.Other.Name());
        OwnCollider = contact.OwnCollider.Object().Name();
        Point = contact.Point;
        Normal = contact.Normal;
        // Called last, so the callback already finds this contact in the fields above.
        if (AtContact)
            AtContact();
    }
    void OnTriggerEnter(Collider& other) override { Triggers.push_back("+" + other.Object().Name()); }
    void OnTriggerExit(Collider& other) override { Triggers.push_back("-" + other.Object().Name()); }

    std::vector<std::string> Touched;
    std::vector<std::string> Triggers;
    std::string OwnCollider;
    Vector3 Point;
    Vector3 Normal;
    std::function<void()> AtContact;
};

/// Walks its body as a player's stick would.
class Stick final : public Component
{
public:
    Vector3 Velocity;

private:
    void OnFixedUpdate(float step) override
    {
        auto& body = Object().RequireComponent<RigidBody>();
        body.MovePosition(body.Position() + Velocity * step);
    }
};

class PhysicsFixture : public EngineTest
{
protected:
    GameObject& Make(std::string name, std::string_view fields)
    {
        // Puts the braces round the fields, so that "BoxCollider": {} becomes a whole JSON object.
        GameObject& object = Instantiate(fmt::format("{{{}}}", fields));
        object.SetName(std::move(name));
        return object;
    }

    GameObject& MakeGround() { return Make("Ground", R"("MeshCollider": {"mesh": "Physics/Ground"})"); }

    GameObject& MakeBox(std::string name, Vector3 center, Vector3 size, Vector3 angles = {})
    {
        GameObject& box = Make(std::move(name), R"("BoxCollider": {})");
        box.SetPosition(center);
        // The collider is a cube of 1 m by default, so the scale is the size in metres.
        box.SetLocalScale(size);
        box.SetEulerAngles(angles);
        return box;
    }

    RigidBody& Spawn(std::string_view path, Vector3 position)
    {
        GameObject& object = engine.Instantiate(resources.Require<ObjectTemplate>(path), position, {});
        // Added at once, so that no contact is lost before a test first asks for it.
        object.AddComponent<Witness>();
        return object.RequireComponent<RigidBody>();
    }

    RigidBody& MakeFigure(Vector3 position) { return Spawn("Physics/Figure", position); }

    // An object from Make may get its witness only here, and then knows nothing of what came
    // earlier.
    static Witness& Seen(const Component& component) { return component.Object().GetOrAddComponent<Witness>(); }
    static void Walk(RigidBody& body, Vector3 velocity)
    {
        body.Object().GetOrAddComponent<Stick>().Velocity = velocity;
    }

    Physics& physics = engine.Get<Physics>();
};

} // namespace vexmoor
