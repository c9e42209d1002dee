// A member of the scene graph: it has a place in its parent, owns its children and runs timed actions.
//
//     auto& hive = add<Sprite>({.at = {x, y}, .anchor = {0.5f, 1}, .scale = s, .z = 1}, "hive.png");
//
// Removal is final. The node's actions, updates and touches stop at once and its handles read as empty, but it stays
// valid until the frame ends, so a call-back may remove its own node.
#pragma once

#include "core/Geometry.h"
#include "scene/Actions.h"
#include "scene/Handle.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Canvas;

inline constexpr int kNoTag = -1;

/// How a new child stands in its parent. What is left out stays as the child's constructor set it.
struct Placement {
    /// A point that may be left out, written as plain `{x, y}`.
    struct Point : std::optional<Vec2> {
        constexpr Point() = default;
        constexpr Point(Vec2 point) : std::optional<Vec2>(point) {}
        template <Number X, Number Y>
        constexpr Point(X x, Y y) : Point(Vec2{x, y}) {}
    };

    Point at{};
    Point anchor{};
    std::optional<float> scale{};
    int z = 0;
    int tag = kNoTag;
    std::optional<Color> color{};
    std::optional<std::uint8_t> opacity{};
    std::optional<bool> visible{};
};

class Node {
public:
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    /// Constructs a child from `arguments`. If this node is in the scene, the child enters it at once.
    template <std::derived_from<Node> T = Node, typename... Arguments>
    T& add(const Placement& placement = {}, Arguments&&... arguments) {
        auto child = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        T& added = *child;
        adopt(std::move(child), placement);
        return added;
    }
    void adopt(std::unique_ptr<Node> child, const Placement& placement);

    void remove();
    void removeChildren();
    void removeChildByTagAll(int tag);

    [[nodiscard]] Node* parent() const { return parent_; }
    /// In drawing order. Adding, removing or reordering a child invalidates the span.
    [[nodiscard]] std::span<const std::unique_ptr<Node>> children() const { return children_; }
    template <std::derived_from<Node> T = Node>
    [[nodiscard]] T* childWithTag(int tag) const {
        for (const auto& child : children_) {
            if (child->tag_ == tag)
                return dynamic_cast<T*>(child.get());
        }
        return nullptr;
    }
    [[nodiscard]] bool inScene() const { return inScene_; }
    [[nodiscard]] int tag() const { return tag_; }
    [[nodiscard]] int z() const { return z_; }
    /// Negative z draws behind the parent; equal z draws in the order of insertion.
    void setZ(int z);

    /// Of the anchor, measured from the parent's unscaled bottom-left corner.
    [[nodiscard]] Vec2 position() const { return position_; }
    void setPosition(Vec2 position) { position_ = position; }
    /// In fractions of the size.
    [[nodiscard]] Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    [[nodiscard]] Vec2 scale() const { return scale_; }
    void setScale(Vec2 scale) { scale_ = scale; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScaleX(float scale) { scale_.x = scale; }
    /// In degrees, clockwise.
    [[nodiscard]] float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// Unscaled. A plain node's is zero.
    [[nodiscard]] Vec2 size() const { return size_; }
    /// The point at these fractions of the size: where a child is placed.
    [[nodiscard]] Vec2 pointAt(float across, float up) const { return size_ * Vec2{across, up}; }
    /// The bounding box in the parent, with scale, mirroring and rotation.
    [[nodiscard]] Rect box() const;
    [[nodiscard]] Rect boxInWindow() const;
    [[nodiscard]] Transform toParent() const;
    [[nodiscard]] Transform toWindow() const;

    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    /// Whether it and all its ancestors are visible.
    [[nodiscard]] bool showing() const;
    /// Tint and opacity are the node's own: its children do not inherit them.
    [[nodiscard]] Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    [[nodiscard]] std::uint8_t opacity() const { return opacity_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

    /// The action waits while the node is not yet in the scene, and runs while it is hidden.
    void run(Action action, int tag = kNoTag);
    /// Stops the actions with this tag, then runs this one under it.
    void restart(Action action, int tag);
    void stopAction(int tag);
    void stopActions();

    /// Whether `update` is called at every step.
    void setUpdating(bool updating) { updating_ = updating; }

    /// Calls `visitor(node, toWindow)` for this node and every visible node below it, in drawing order.
    template <typename Visitor>
    void visitVisible(const Transform& parentToWindow, Visitor&& visitor) const {
        if (!visible_)
            return;
        const Transform transform = parentToWindow * toParent();
        auto child = children_.begin();
        for (; child != children_.end() && (*child)->z_ < 0; ++child)
            (*child)->visitVisible(transform, visitor);
        visitor(*this, transform);
        for (; child != children_.end(); ++child)
            (*child)->visitVisible(transform, visitor);
    }

    [[nodiscard]] std::shared_ptr<const Life> life() const { return life_; }

protected:
    void setSize(Vec2 size) { size_ = size; }

    virtual void entered() {}
    /// The node is being removed from the scene. It is not called when the whole scene is destroyed.
    virtual void left() {}
    virtual void update() {}
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toWindow*/) const {}

private:
    friend class Director;
    struct RunningAction;

    void insert(std::unique_ptr<Node> child);
    [[nodiscard]] std::unique_ptr<Node> detach();
    /// This node and everything below it, as a list that stays valid while call-backs change the tree.
    [[nodiscard]] std::vector<Node*> family();
    void removeChildrenIf(const std::function<bool(const Node&)>& doomed);
    void enterScene();
    void retire();
    void collectActive(std::vector<Node*>& active);
    void advanceActions(std::uint64_t step);

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Vec2 size_;
    float rotation_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    Color color_;
    std::uint8_t opacity_ = 255;
    bool visible_ = true;
    bool inScene_ = false;
    bool updating_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<RunningAction>> actions_;
    std::shared_ptr<Life> life_;
};

} // namespace engine
