#pragma once
// The roads as a graph, for finding the way from one place to another:
//
//   RoadNetwork roads = RoadNetwork::Of(process);
//   if (auto route = roads.Route(car.position(), school)) { ...drive through *route... }
//
// A route joins the roads at the road segment nearest the start, follows the shortest way
// along the links, leaves them at the segment nearest the goal and ends at the goal itself.

#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/process.h"

namespace fd {

class Process;

/// Road nodes and the two-way links between them.
class RoadNetwork {
public:
    /// A node: where it is and the nodes it links to.
    struct Node {
        Vec3 position;
        std::vector<int> links;
    };

    /// The roads of a process: every enabled RoadNode on an active object, in scene order.
    /// Links to nodes that are gone or inactive are left out.
    static RoadNetwork Of(Process& process);
    /// The same graph over any node type with `links()` (the walking paths' WalkNode too).
    template <class Node>
    static RoadNetwork OfNodes(Process& process);

    /// Adds a node; returns its index.
    int AddNode(Vec3 position);
    /// Links two nodes both ways (a repeated or self link is ignored).
    void Link(int a, int b);

    /// Every node, by index.
    const std::vector<Node>& nodes() const { return nodes_; }
    /// True when there are no roads at all.
    bool empty() const { return nodes_.empty(); }

    /// The node nearest to `point`, or -1 when there are none.
    int NearestNode(Vec3 point) const;
    /// The nodes of the shortest way from `from` to `to`, both included; empty when no road
    /// leads there.
    std::vector<int> ShortestPath(int from, int to) const;
    /// Where `point` meets the roads: the nearest point of the nearest segment (or lone node);
    /// `point` itself when there are no roads.
    Vec3 JoinPoint(Vec3 point) const { return nodes_.empty() ? point : Nearest(point).point; }
    /// The points to pass, in order, from `start` to `goal` (see the top of this file); just the
    /// goal when there are no roads; nullopt when no road leads from the start's to the goal's.
    std::optional<std::vector<Vec3>> Route(Vec3 start, Vec3 goal) const;

private:
    /// Where a point meets the roads: the nearest segment (or lone node) and the point on it.
    struct Join {
        int a = -1, b = -1;  // b is -1 for a lone node
        Vec3 point;
    };
    Join Nearest(Vec3 point) const;
    /// Shortest costs from several start nodes with their initial costs; fills `previous`.
    std::vector<float> Distances(const std::vector<std::pair<int, float>>& sources,
                                 std::vector<int>& previous) const;

    std::vector<Node> nodes_;
};

template <class PathNode>
RoadNetwork RoadNetwork::OfNodes(Process& process) {
    RoadNetwork net;
    std::unordered_map<const PathNode*, int> index;
    const std::vector<PathNode*> live = process.FindObjectsOfType<PathNode>();
    for (const PathNode* n : live) {
        index[n] = net.AddNode(n->transform().position());
    }
    for (const PathNode* n : live) {
        for (const auto& link : n->links()) {
            auto it = index.find(link.Get());
            if (it != index.end()) {
                net.Link(index[n], it->second);
            }
        }
    }
    return net;
}

}  // namespace fd
