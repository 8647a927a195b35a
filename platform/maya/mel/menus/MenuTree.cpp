/*
 * Holds the menu entries as one tree under a main window that has no parent. Children live in
 * lists, so adding or removing a sibling moves none of them, and the parent and currentMenu
 * pointers stay good.
 */
#include "mel/menus/MenuTree.h"

#include "mel/Error.h"
#include "mel/Text.h"

#include <algorithm>

namespace host::mel {
namespace {

MenuEntry* findBelow(MenuEntry& entry, const std::string& pathEnd)
{
    // The bar in front makes whole names match: `menu1` fits `|MayaWindow|menu1` but not
    // `|MayaWindow|submenu1`. The first fit wins, parents before children.
    if (('|' + entry.path()).ends_with(pathEnd))
        return &entry;
    for (MenuEntry& child : entry.children)
        if (MenuEntry* found = findBelow(child, pathEnd))
            return found;
    return nullptr;
}

} // namespace

MenuEntry* MenuTree::find(const std::string& name)
{
    return findBelow(m_window, '|' + name);
}

MenuEntry& MenuTree::add(MenuEntry& parent, std::string name, const std::string& stem)
{
    // One counter serves every stem, hence `menu1` and then `menuItem2`.
    if (name.empty())
        name = stem + std::to_string(++m_unnamedCount);
    if (std::ranges::find(parent.children, name, &MenuEntry::name) != parent.children.end())
        fail("The name " + inQuotes(name) + " is not unique.");
    MenuEntry& entry = parent.children.emplace_back();
    entry.name = std::move(name);
    entry.parent = &parent;
    return entry;
}

void MenuTree::remove(MenuEntry& entry)
{
    if (!entry.parent)
        fail("The main window cannot be deleted.");
    // The current menu may lie deep inside the entry, so its ancestors are checked too, before
    // anything is destroyed.
    for (const MenuEntry* menu = currentMenu; menu; menu = menu->parent)
        if (menu == &entry)
            currentMenu = nullptr;
    entry.parent->children.remove_if([&](const MenuEntry& child) { return &child == &entry; });
}

void MenuTree::clear()
{
    m_window = {};
    m_window.name = "MayaWindow";
    currentMenu = nullptr;
    m_unnamedCount = 0;
}

MenuTree& menuTree()
{
    static MenuTree tree;
    return tree;
}

} // namespace host::mel
