#pragma once

#include <list>
#include <string>

namespace host::mel {

/// The main window, a menu, a submenu or an item.
struct MenuEntry {
    /// "MayaWindow|menu1|menuItem2"
    std::string path() const { return parent ? parent->path() + '|' + name : name; }

    std::string name;
    MenuEntry* parent = nullptr;
    std::string label;
    /// MEL to run when the item is chosen.
    std::string command;
    bool isMenu = false;
    std::list<MenuEntry> children;
};

/// The host has no windows; it keeps what its menus would show, so that scripts can build and run them.
class MenuTree {
public:
    MenuTree() { clear(); }

    MenuEntry& window() { return m_window; }
    /// By name or by the end of a path; null when there is none.
    MenuEntry* find(const std::string& name);
    /// Without a name it gets the stem and a number. A name that a sibling has is an Error.
    MenuEntry& add(MenuEntry& parent, std::string name, const std::string& stem);
    void remove(MenuEntry& entry);
    void clear();

    /// Where new items go; may be null.
    MenuEntry* currentMenu = nullptr;

private:
    MenuEntry m_window;
    int m_unnamedCount = 0;
};

MenuTree& menuTree();

} // namespace host::mel
