/*
 * Builds the scene tree and carries nodes through their life in it. A child is placed, inserted by
 * z and then entered; a removed subtree is detached, handed to the director to hold, and retired,
 * which marks all its members before the first call-back runs. Call-backs may change the tree, so
 * the walks that run them use a copied list or an index. Actions queue on a node, are advanced
 * with a step number, and are swept out once stopped.
 */
#include "scene/Node.h"

#include "Runtime.h"
#include "core/FramePacer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {

struct Node::RunningAction {
    std::unique_ptr<Motion> motion;
    int tag;
    std::uint64_t firstStep;
    bool started = false;
    /// A stopped action is only marked, since it may be the one whose call-back is running.
    bool stopped = false;
};

Node::Node() : life_(std::make_shared<Life>(Life::Alive)) {}

Node::~Node() {
    *life_ = Life::Destroyed;
}

void Node::adopt(std::unique_ptr<Node> child, const Placement& placement) {
    Node& node = *child;
    node.position_ = placement.at.value_or(node.position_);
    node.anchor_ = placement.anchor.value_or(node.anchor_);
    if (placement.scale)
        node.setScale(*placement.scale);
    node.z_ = placement.z;
    node.tag_ = placement.tag;
    node.color_ = placement.color.value_or(node.color_);
    node.opacity_ = placement.opacity.value_or(node.opacity_);
    node.visible_ = placement.visible.value_or(node.visible_);
    insert(std::move(child));

    // A call-back such as left() may add to a node already removed; that child is retired at once,
    // so its handles read as empty too.
    if (*life_ != Life::Alive)
        node.retire();
    else if (inScene_)
        node.enterScene();
}

void Node::insert(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // The upper bound puts a newcomer after its equals: with z 0, 0, 1, a new 0 goes in third,
    // above the older zeros.
    const auto above = std::ranges::upper_bound(children_, child->z_, {}, &Node::z_);
    children_.insert(above, std::move(child));
}

std::unique_ptr<Node> Node::detach() {
    auto& siblings = parent_->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    // Ownership is taken before the erase, which would otherwise destroy this node.
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    parent_ = nullptr;
    return self;
}

std::vector<Node*> Node::family() {
    std::vector<Node*> members{this};
    for (std::size_t next = 0; next < members.size(); ++next) {
        for (const auto& child : members[next]->children_)
            members.push_back(child.get());
    }
    return members;
}

void Node::enterScene() {
    const std::vector<Node*> members = family();
    // All are flagged first, so a child added by entered() enters through adopt; it is not in this
    // list and is not entered twice.
    for (Node* member : members)
        member->inScene_ = true;
    for (Node* member : members) {
        if (member->inScene_)
            member->entered();
    }
}

void Node::retire() {
    const bool wasInScene = inScene_;
    const std::vector<Node*> members = family();
    for (Node* member : members) {
        *member->life_ = Life::Removed;
        member->inScene_ = false;
        member->stopActions();
    }
    if (wasInScene)
        std::ranges::for_each(members, [](Node* member) { member->left(); });
}

void Node::remove() {
    if (!parent_ || *life_ != Life::Alive)
        return;
    // The director holds the node before left() runs, so it outlives its own call-back.
    director().removed_.push_back(detach());
    retire();
}

void Node::removeChildrenIf(const std::function<bool(const Node&)>& doomed) {
    // remove() edits children_, so the choice is complete before the first removal.
    std::vector<Node*> chosen;
    for (const auto& child : children_) {
        if (doomed(*child))
            chosen.push_back(child.get());
    }
    std::ranges::for_each(chosen, &Node::remove);
}

void Node::removeChildren() {
    removeChildrenIf([](const Node&) { return true; });
}

void Node::removeChildByTagAll(int tag) {
    removeChildrenIf([tag](const Node& child) { return child.tag_ == tag; });
}

void Node::setZ(int z) {
    z_ = z;
    // z_ is set first because insert reads it; even an unchanged z moves the node above its
    // equals.
    if (Node* parent = parent_)
        parent->insert(detach());
}

Transform Node::toParent() const {
    Transform transform{.a = scale_.x, .d = scale_.y};
    if (rotation_ != 0) {
        const float radians = rotation_ * std::numbers::pi_v<float> / 180;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        transform = {.a = cosine * scale_.x, .b = -sine * scale_.x, .c = sine * scale_.y, .d = cosine * scale_.y};
    }
    // tx and ty are still zero here, so this subtracts the anchor's offset alone. With position
    // (300, 200), size (100, 40), anchor (0.5, 0.5), scale 2 and no rotation, the origin is (200,
    // 160).
    const Vec2 origin = position_ - transform.apply(anchor_ * size_);
    transform.tx = origin.x;
    transform.ty = origin.y;
    return transform;
}

Transform Node::toWindow() const {
    return parent_ ? parent_->toWindow() * toParent() : toParent();
}

Rect Node::box() const {
    return toParent().apply(Rect{0, 0, size_.x, size_.y});
}

Rect Node::boxInWindow() const {
    return toWindow().apply(Rect{0, 0, size_.x, size_.y});
}

bool Node::showing() const {
    return visible_ && (!parent_ || parent_->showing());
}

void Node::run(Action action, int tag) {
    // An action added while the count is 7 is passed over until step 8.
    if (*life_ == Life::Alive)
        actions_.emplace_back(new RunningAction{std::move(action.motion), tag, director().stepCount() + 1});
}

void Node::restart(Action action, int tag) {
    stopAction(tag);
    run(std::move(action), tag);
}

void Node::stopAction(int tag) {
    for (const auto& action : actions_) {
        if (action->tag == tag)
            action->stopped = true;
    }
}

void Node::stopActions() {
    for (const auto& action : actions_)
        action->stopped = true;
}

void Node::collectActive(std::vector<Node*>& active) {
    if (updating_ || !actions_.empty())
        active.push_back(this);
    for (const auto& child : children_)
        child->collectActive(active);
}

void Node::advanceActions(std::uint64_t step) {
    // A call-back may run further actions here, so the list is walked by index.
    for (std::size_t index = 0; index < actions_.size(); ++index) { // NOLINT(modernize-loop-convert)
        // The reference survives growth of actions_, which holds pointers.
        RunningAction& action = *actions_[index];
        if (action.stopped || action.firstStep > step)
            continue;
        if (!std::exchange(action.started, true))
            action.motion->start(*this);
        // A returned value, even 0.0, means finished; an empty optional keeps the action going.
        if (action.motion->advance(*this, kStepSeconds, action.stopped))
            action.stopped = true;
    }
    std::erase_if(actions_, [](const auto& action) { return action->stopped; });
}

} // namespace engine
