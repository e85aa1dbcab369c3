/*
 * Checks a priority heap and the A* search on small inputs, with exact orders, paths, costs and
 * loop counts. GraphSolver answers the search's questions from two maps: which node is the goal,
 * where a node leads, what a step costs and how a node is built. The engine refers to the solver
 * and doesn't copy it, so a test can change goal or edges between two Solve calls. The heap holds
 * pointers, so its items must stay in place while they wait.
 */
#include <gtest/gtest.h>

#include <map>

#include "puzzle/astar/AStar.h"
#include "puzzle/astar/FGHComparable.h"
#include "puzzle/astar/Heap.h"

using Tarnwick::AStar::AStarSolver;
using Tarnwick::AStar::FGHComparable;
using Tarnwick::AStar::Heap;
template <typename S, typename C>
using AStar = Tarnwick::AStar::AStar<S, C>;

namespace {

// A node on a small weighted graph whose heuristic is given per state.
struct GraphNode : FGHComparable<int, GraphNode> {
    GraphNode(int state, float cost, int pathIndex, float h) : FGHComparable(state, cost, pathIndex), h(h) {}
    float H() const override { return h; }
    float h;
};

struct GraphSolver : AStarSolver<int, GraphNode> {
    // Lookups use operator[], so a node without an entry simply has no successors, and a missing
    // heuristic counts as 0.
    std::map<int, std::vector<std::pair<int, float>>> edges;
    std::map<int, float> heuristic;
    int goal = -1;

    bool IsEnd(const GraphNode& node) override { return node.current == goal; }
    std::vector<int> NextSteps(const GraphNode& node) override {
        std::vector<int> out;
        for (const auto& [to, cost] : edges[node.current]) out.push_back(to);
        return out;
    }
    // The first matching edge gives the cost, and a pair that isn't listed costs 1.
    float StepCost(const GraphNode& pre, const int& cur) override {
        for (const auto& [to, cost] : edges[pre.current])
            if (to == cur) return cost;
        return 1;
    }
    GraphNode BuildComparable(int current, float initCost, int pathIndex) override {
        return GraphNode(current, initCost, pathIndex, heuristic[current]);
    }
};

// Heap elements: an id (for identity) and an F.
struct Item {
    int id;
    float f;
    // The comparison is reversed: F 1 against F 5 gives 1, so the smallest F ranks highest and is
    // popped first.
    int CompareTo(const Item* other) const {
        return other == nullptr ? 1 : (f < other->f ? 1 : (f > other->f ? -1 : 0));
    }
    // Identity is the id alone, and the hash agrees with it. That is how the probe {3, 99} finds
    // the waiting item 3, whose F is 5.
    bool Equals(const Item& other) const { return id == other.id; }
    std::size_t GetHashCode() const { return static_cast<std::size_t>(id); }
};

std::vector<int> Ids(const Heap<Item>& heap) {
    std::vector<int> ids;
    for (const Item* item : heap.Elements()) ids.push_back(item->id);
    return ids;
}

}  // namespace

TEST(Heap, SiftRulesFixTheOrderOfTies) {
    std::vector<Item> items = {{0, 5}, {1, 5}, {2, 3}, {3, 5}, {4, 3}, {5, 1}};
    Heap<Item> heap;
    for (Item& item : items) heap.Push(&item);
    // A pushed node never passes an equal one (3 stays below 1); the later 5 lifts 2 past 4.
    EXPECT_EQ(Ids(heap), (std::vector<int>{5, 4, 2, 3, 1, 0}));
    EXPECT_TRUE(heap.Contains(&items[3]));
    Item probe{3, 99};
    EXPECT_EQ(heap.GetValue(&probe), &items[3]);
    std::vector<int> order;
    while (heap.Count() > 0) order.push_back(heap.Pop()->id);
    // The last three all have F 5 and leave as 3, 1, 0, which is neither push order nor its plain
    // reverse for the whole list; code that relies on tie order depends on this.
    EXPECT_EQ(order, (std::vector<int>{5, 4, 2, 3, 1, 0}));
    EXPECT_FALSE(heap.Contains(&items[3]));
}

TEST(Heap, RecompareMovesAWaitingElementUp) {
    std::vector<Item> items = {{0, 1}, {1, 4}, {2, 6}, {3, 8}};
    Heap<Item> heap;
    for (Item& item : items) heap.Push(&item);
    items[3].f = 0;
    // The heap doesn't notice a changed F by itself, so this call must follow the change.
    heap.RecompareElement(&items[3]);
    EXPECT_EQ(heap.Pop()->id, 3);
    EXPECT_EQ(heap.Pop()->id, 0);
    Item missing{9, 0};
    heap.RecompareElement(&missing);  // not waiting: nothing happens
    EXPECT_EQ(heap.Count(), 2);
    heap.Clear();
    EXPECT_EQ(heap.Count(), 0);
    EXPECT_FALSE(heap.Contains(&items[1]));
}

TEST(AStar, StartAtGoalNoSuccessorsAndLoopLimits) {
    GraphSolver solver;
    solver.goal = 0;
    AStar<int, GraphNode> engine(solver);
    const auto atGoal = engine.Solve(0);
    EXPECT_TRUE(atGoal.Success);
    EXPECT_EQ(atGoal.Path, std::vector<int>{0});
    EXPECT_EQ(atGoal.StepCount, 0);
    EXPECT_EQ(atGoal.TotalCost, 0);
    EXPECT_EQ(atGoal.UseLoop, 1);

    solver.goal = 7;
    const auto stuck = engine.Solve(1);
    EXPECT_FALSE(stuck.Success);
    EXPECT_TRUE(stuck.Path.empty());
    EXPECT_EQ(stuck.StepCount, -1);
    // A failed search reports the largest float as its cost.
    EXPECT_EQ(stuck.TotalCost, 3.4028235E+38f);
    EXPECT_EQ(stuck.UseLoop, 1);

    for (int k = 0; k < 10; ++k) solver.edges[k] = {{k + 1, 1}};
    engine.SetMaxLoop(0);
    EXPECT_EQ(engine.Solve(0).UseLoop, 1);
    engine.SetMaxLoop(3);
    const auto limited = engine.Solve(0);
    EXPECT_FALSE(limited.Success);
    // The counter passes the limit before the search stops: limit 0 gives 1 and limit 3 gives 4.
    EXPECT_EQ(limited.UseLoop, 4);
    engine.SetMaxLoop(100);
    const auto found = engine.Solve(0);
    EXPECT_TRUE(found.Success);
    EXPECT_EQ(found.StepCount, 7);
    // Seven steps visit eight nodes, and the goal takes a loop too.
    EXPECT_EQ(found.UseLoop, 8);
}

TEST(AStar, WaitingNodeKeepsTheCheaperPathAndExpandedNodesAreIgnored) {
    GraphSolver solver;
    // 0 -> 1 (cost 5) and 0 -> 2 (cost 1) -> 1 (cost 1): node 1 waits with G 5, then improves to G 2.
    // 1 -> 0 reaches the expanded start again and is ignored.
    solver.edges[0] = {{1, 5}, {2, 1}};
    solver.edges[2] = {{1, 1}};
    solver.edges[1] = {{0, 1}, {3, 1}};
    // With every heuristic at 0, F equals G and nodes leave in order of cost: 0, 2, 1, 3.
    solver.heuristic = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
    solver.goal = 3;
    AStar<int, GraphNode> engine(solver);
    const auto result = engine.Solve(0);
    ASSERT_TRUE(result.Success);
    EXPECT_EQ(result.Path, (std::vector<int>{0, 2, 1, 3}));
    EXPECT_EQ(result.StepCount, 3);
    EXPECT_EQ(result.TotalCost, 3);
    EXPECT_EQ(result.UseLoop, 4);
}
