#pragma once

/// A link of a doubly linked list. It borrows its item; the list's owner owns the links and joins them.
template <class T>
struct ListNode {
    explicit ListNode(T* item) : item(item) {}

    T* item;
    ListNode* next = nullptr;
    ListNode* previous = nullptr;
};
