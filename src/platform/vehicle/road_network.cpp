/*
 * Keeps a graph of road points joined by two-way links and finds shortest routes over it. Route
 * first joins the start and the goal to their nearest segments with Nearest, then lets Distances
 * search from both ends of the start's segment at once. It picks the cheaper end of the goal's
 * segment and walks the previous-node chain back to list the points. Nodes are named by their
 * index in nodes_, and -1 stands for none.
 */
#include "platform/vehicle/road_network.h"

#include <algorithm>
#include <limits>
#include <queue>
#include <unordered_map>

#include "platform/core/process.h"
#include "platform/vehicle/road_node.h"

namespace fd {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Points closer than this are one point of a route (metres).
constexpr float kSamePoint = 0.01f;

// The point of segment a-b nearest to p.
Vec3 OnSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float len2 = Vec3::Dot(ab, ab);
    // Two ends at the same place would divide by zero below.
    if (len2 < 1e-12f) {
        return a;
    }
    // The clamp keeps the point on the segment: for a = (0, 0, 0), b = (10, 0, 0) and p = (13, 0,
    // 2) the fraction 1.3 is cut to 1, which gives b.
    return a + ab * Clamp01(Vec3::Dot(p - a, ab) / len2);
}

}  // namespace

RoadNetwork RoadNetwork::Of(Process& process) {
    return OfNodes<RoadNode>(process);
}

int RoadNetwork::AddNode(Vec3 position) {
    nodes_.push_back({position, {}});
    return static_cast<int>(nodes_.size()) - 1;
}

void RoadNetwork::Link(int a, int b) {
    const int n = static_cast<int>(nodes_.size());
    // Self-links and unknown indices are ignored without a report, so both nodes must be added
    // before they are linked.
    if (a == b || a < 0 || b < 0 || a >= n || b >= n) {
        return;
    }
    auto& la = nodes_[static_cast<size_t>(a)].links;
    // Checking one side is enough, since a link is written to both nodes below.
    if (std::find(la.begin(), la.end(), b) != la.end()) {
        return;
    }
    la.push_back(b);
    nodes_[static_cast<size_t>(b)].links.push_back(a);
}

// Returns -1 when there are no nodes; on a tie the lowest index stays.
int RoadNetwork::NearestNode(Vec3 point) const {
    int best = -1;
    float bestDistance = kInfinity;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const float d = Vec3::Distance(point, nodes_[i].position);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

RoadNetwork::Join RoadNetwork::Nearest(Vec3 point) const {
    Join best;
    float bestDistance = kInfinity;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        // A node without links has no segment, so it is joined to directly, with b left at -1.
        if (node.links.empty()) {
            const float d = Vec3::Distance(point, node.position);
            if (d < bestDistance) {
                bestDistance = d;
                best = {static_cast<int>(i), -1, node.position};
            }
            continue;
        }
        for (int j : node.links) {
            // Segment 2-5 is tried at node 2 and skipped at node 5. This also puts the smaller
            // index in a, so Route can compare two joins field by field.
            if (j < static_cast<int>(i)) {
                continue;  // each segment once
            }
            const Vec3 on =
                OnSegment(point, node.position, nodes_[static_cast<size_t>(j)].position);
            const float d = Vec3::Distance(point, on);
            if (d < bestDistance) {
                bestDistance = d;
                best = {static_cast<int>(i), j, on};
            }
        }
    }
    return best;
}

// Dijkstra's search from several sources, each with a starting cost. Source indices are not
// checked. An unreached node keeps an infinite distance, and -1 in previous ends a chain.
std::vector<float> RoadNetwork::Distances(const std::vector<std::pair<int, float>>& sources,
                                          std::vector<int>& previous) const {
    std::vector<float> dist(nodes_.size(), kInfinity);
    previous.assign(nodes_.size(), -1);
    using Item = std::pair<float, int>;
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    for (const auto& [node, cost] : sources) {
        if (cost < dist[static_cast<size_t>(node)]) {
            dist[static_cast<size_t>(node)] = cost;
            open.push({cost, node});
        }
    }
    while (!open.empty()) {
        auto [d, u] = open.top();
        open.pop();
        // A node is queued again whenever its distance drops; the older, dearer entries are
        // skipped here.
        if (d > dist[static_cast<size_t>(u)]) {
            continue;
        }
        const Node& node = nodes_[static_cast<size_t>(u)];
        for (int v : node.links) {
            const float nd =
                d + Vec3::Distance(node.position, nodes_[static_cast<size_t>(v)].position);
            if (nd < dist[static_cast<size_t>(v)]) {
                dist[static_cast<size_t>(v)] = nd;
                previous[static_cast<size_t>(v)] = u;
                open.push({nd, v});
            }
        }
    }
    return dist;
}

std::vector<int> RoadNetwork::ShortestPath(int from, int to) const {
    const int n = static_cast<int>(nodes_.size());
    if (from < 0 || to < 0 || from >= n || to >= n) {
        return {};
    }
    std::vector<int> previous;
    const std::vector<float> dist = Distances({{from, 0.0f}}, previous);
    // No connection gives an empty path, while from == to gives a path of that one node.
    if (dist[static_cast<size_t>(to)] == kInfinity) {
        return {};
    }
    std::vector<int> path;
    for (int at = to; at != -1; at = previous[static_cast<size_t>(at)]) {
        path.push_back(at);
    }
    std::reverse(path.begin(), path.end());
    return path;
}

std::optional<std::vector<Vec3>> RoadNetwork::Route(Vec3 start, Vec3 goal) const {
    if (nodes_.empty()) {
        // Without roads the route is simply the goal.
        return std::vector<Vec3>{goal};
    }
    const Join in = Nearest(start);
    const Join out = Nearest(goal);
    std::vector<Vec3> points;
    auto add = [&points](Vec3 p) {
        if (points.empty() || Vec3::Distance(points.back(), p) > kSamePoint) {
            points.push_back(p);
        }
    };
    // No node needs passing when both joins lie on one segment, so the search is skipped.
    const bool sameSegment = (in.a == out.a && in.b == out.b);
    if (!sameSegment) {
        auto ends = [this](const Join& j) {
            std::vector<std::pair<int, float>> e;
            e.push_back({j.a, Vec3::Distance(j.point, nodes_[static_cast<size_t>(j.a)].position)});
            if (j.b >= 0) {
                e.push_back(
                    {j.b, Vec3::Distance(j.point, nodes_[static_cast<size_t>(j.b)].position)});
            }
            return e;
        };
        std::vector<int> previous;
        // A start joined 3 m from one end and 7 m from the other seeds them with 3 and 7, so one
        // search covers leaving either way.
        const std::vector<float> dist = Distances(ends(in), previous);
        int last = -1;
        float best = kInfinity;
        for (const auto& [node, cost] : ends(out)) {
            const float total = dist[static_cast<size_t>(node)] + cost;
            // An unreachable end totals infinity, which is never less than best; if both ends are,
            // last stays -1 and there is no route.
            if (total < best) {
                best = total;
                last = node;
            }
        }
        if (last < 0) {
            return std::nullopt;
        }
        std::vector<int> path;
        for (int at = last; at != -1; at = previous[static_cast<size_t>(at)]) {
            path.push_back(at);
        }
        std::reverse(path.begin(), path.end());
        for (int node : path) {
            add(nodes_[static_cast<size_t>(node)].position);
        }
    }
    // The start's own join point is not listed: the route opens with the first node, or with this
    // point on a shared segment. A goal within 0.01 m of it adds no second point.
    add(out.point);
    add(goal);
    return points;
}

}  // namespace fd
