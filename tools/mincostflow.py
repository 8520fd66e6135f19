"""The minimum-cost flow the term-list tools plan with: successive shortest paths, Bellman-Ford with a
queue, one unit of flow at a time (the graphs are small: letters, terms and changes)."""
from collections import defaultdict, deque


class MinCostFlow:
    def __init__(self):
        self.graph = defaultdict(list)

    def add(self, u, v, cap, cost):
        """Adds the arc and returns a handle to read its flow back (flow_on)."""
        self.graph[u].append([v, cap, cost, len(self.graph[v])])
        self.graph[v].append([u, 0, -cost, len(self.graph[u]) - 1])
        return u, len(self.graph[u]) - 1

    def flow_on(self, handle):
        """The flow on the arc that add() returned this handle for."""
        u, i = handle
        v, _cap, _cost, rev = self.graph[u][i]
        return self.graph[v][rev][1]

    def run(self, s, t):
        """Sends as much flow from s to t as the arcs take, cheapest paths first; returns (flow, cost)."""
        flow = cost = 0
        while True:
            dist, prev, inq, q = {s: 0}, {}, {s}, deque([s])
            while q:
                u = q.popleft()
                inq.discard(u)
                for i, (v, cap, c, _) in enumerate(self.graph[u]):
                    if cap > 0 and dist[u] + c < dist.get(v, float("inf")):
                        dist[v] = dist[u] + c
                        prev[v] = (u, i)
                        if v not in inq:
                            inq.add(v)
                            q.append(v)
            if t not in dist:
                return flow, cost
            v = t
            while v != s:
                u, i = prev[v]
                e = self.graph[u][i]
                e[1] -= 1
                self.graph[v][e[3]][1] += 1
                v = u
            flow += 1
            cost += dist[t]
