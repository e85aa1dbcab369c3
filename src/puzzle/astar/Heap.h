#pragma once
// Heap: the A* open set. A binary heap that lifts "greater" elements (CompareTo > 0) to the root, with
// an index map from element to position so a waiting element can be found and re-ordered in place.
// Ties never move an element, and between equal children the left one is taken: the order in which
// equal nodes leave the heap is fixed, and with it the path a search finds.
// Elements are pointers to objects with CompareTo, Equals and GetHashCode; the map compares pointees.
#include <cassert>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tarnwick::AStar {

template <typename T>
class Heap {
  public:
    int Count() const { return static_cast<int>(heap.size()); }

    void Push(T* element) {
        heap.push_back(element);
        indexMap[element] = Count() - 1;
        SiftUp(Count() - 1);
    }

    T* Pop() {
        assert(!heap.empty());
        T* top = heap[0];
        const int last = Count() - 1;
        heap[0] = heap[last];
        indexMap[heap[0]] = 0;
        heap.pop_back();
        indexMap.erase(top);
        SiftDown(0);
        return top;
    }

    bool Contains(const T* element) const { return indexMap.find(element) != indexMap.end(); }

    // The waiting element equal to element; it must be in the heap.
    T* GetValue(const T* element) const { return heap[indexMap.at(element)]; }

    // Restores the order around element after its key changed.
    void RecompareElement(const T* element) {
        const auto found = indexMap.find(element);
        if (found == indexMap.end()) return;
        const int index = found->second;
        SiftUp(index);
        SiftDown(index);
    }

    void Clear() {
        heap.clear();
        indexMap.clear();
    }

    // Positions in heap order, for tests.
    const std::vector<T*>& Elements() const { return heap; }

  private:
    struct PointeeHash {
        std::size_t operator()(const T* element) const { return element->GetHashCode(); }
    };
    struct PointeeEqual {
        bool operator()(const T* a, const T* b) const { return a->Equals(*b); }
    };

    static bool Greater(const T* a, const T* b) { return a->CompareTo(b) > 0; }
    static bool Less(const T* a, const T* b) { return a->CompareTo(b) < 0; }

    void Exchange(int a, int b) {
        std::swap(heap[a], heap[b]);
        indexMap[heap[a]] = a;
        indexMap[heap[b]] = b;
    }

    void SiftUp(int index) {
        while (index > 0) {
            const int parent = (index - 1) / 2;
            if (!Greater(heap[index], heap[parent])) return;
            Exchange(index, parent);
            index = parent;
        }
    }

    void SiftDown(int index) {
        const int count = Count();
        while (true) {
            const int left = 2 * index + 1;
            const int right = left + 1;
            if (index >= count || left >= count) return;
            int next;
            if (right < count) {
                if (Less(heap[index], heap[left]))
                    next = Greater(heap[right], heap[left]) ? right : left;
                else if (Less(heap[index], heap[right]))
                    next = right;
                else
                    return;
            } else {
                if (!Less(heap[index], heap[left])) return;
                next = left;
            }
            Exchange(index, next);
            index = next;
        }
    }

    std::vector<T*> heap;
    std::unordered_map<const T*, int, PointeeHash, PointeeEqual> indexMap;
};

}  // namespace Tarnwick::AStar
