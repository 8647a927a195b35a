/*
 * Lets scripts build, query and delete the entries of the tree that menuTree() holds. `menu` and
 * `menuItem` part ways at once: with the exists or query flag they look at an entry, otherwise
 * they create one. A new menu or submenu becomes the current menu, which takes the items that name
 * no parent, until `setParent` or another new menu changes it.
 */
#include "mel/Command.h"
#include "mel/Text.h"
#include "mel/menus/MenuTree.h"

namespace host::mel {
namespace {

MenuEntry& entryNamed(const std::string& name)
{
    MenuEntry* entry = menuTree().find(name);
    if (!entry)
        fail("Object not found: " + name);
    return *entry;
}

MenuEntry& menuNamed(const std::string& name)
{
    MenuEntry& menu = entryNamed(name);
    if (!menu.isMenu)
        fail(inQuotes(name) + " is not a menu.");
    return menu;
}

MenuEntry& currentMenu()
{
    if (!menuTree().currentMenu)
        fail("There is no current menu.");
    return *menuTree().currentMenu;
}

// Answers one flag a call: label wins over command, and command over itemArray. Children are given
// by their bare names, not by path.
Value query(const MenuEntry& entry, const Arguments& arguments)
{
    if (arguments.has("label"))
        return entry.label;
    if (arguments.has("command"))
        return entry.command;
    if (!arguments.has("itemArray"))
        fail("Nothing that can be queried was asked for.");
    Strings names;
    for (const MenuEntry& child : entry.children)
        names.push_back(child.name);
    return names;
}

bool addressesExisting(const Arguments& arguments)
{
    return arguments.has("exists") || arguments.isQuery();
}

Value runOnExisting(const Arguments& arguments)
{
    const std::string name = arguments.soleName();
    // Must come before entryNamed(), which would throw for the very name that is being asked
    // about.
    if (arguments.has("exists"))
        return menuTree().find(name) != nullptr;
    return query(entryNamed(name), arguments);
}

Value create(MenuEntry& parent, const std::string& stem, bool isMenu, const Arguments& arguments)
{
    arguments.expectOperands(0, 1);
    // An empty name lets the tree make one from the stem, such as `menu1`.
    MenuEntry& entry = menuTree().add(parent, arguments.operands().empty() ? "" : arguments.soleName(), stem);
    entry.isMenu = isMenu;
    entry.label = arguments.text("label");
    entry.command = arguments.text("command");
    if (isMenu)
        menuTree().currentMenu = &entry;
    return entry.path();
}

void checkWindow(const std::string& name)
{
    // The main window is the only one there is, so any other entry is refused. An empty name, from
    // a parent flag that was not given, passes.
    if (!name.empty() && &entryNamed(name) != &menuTree().window())
        fail(inQuotes(name) + " is not a window.");
}

Value runMenu(const Arguments& arguments)
{
    if (addressesExisting(arguments))
        return runOnExisting(arguments);
    checkWindow(arguments.text("parent"));
    return create(menuTree().window(), "menu", true, arguments);
}

Value runMenuItem(const Arguments& arguments)
{
    if (addressesExisting(arguments))
        return runOnExisting(arguments);
    MenuEntry& parent = arguments.has("parent") ? menuNamed(arguments.text("parent")) : currentMenu();
    return create(parent, "menuItem", arguments.boolean("subMenu", false), arguments);
}

Value runSetParent(const Arguments& arguments)
{
    const std::string name = arguments.soleName();
    if (!arguments.has("menu")) {
        checkWindow(name);
        return menuTree().window().path();
    }
    // From a top-level menu, `..` leads to the window, which is not a menu, so the current menu
    // then stays as it was. Following the parent works because only menus below the window are
    // made current.
    MenuEntry& menu = name == ".." ? *currentMenu().parent : menuNamed(name);
    if (menu.isMenu)
        menuTree().currentMenu = &menu;
    return currentMenu().path();
}

Value runDeleteUi(const Arguments& arguments)
{
    arguments.expectOperands(1, SIZE_MAX);
    // Each name is looked up just before its removal. `deleteUI menu1 menuItem2` therefore fails
    // at the second name if the only menuItem2 was inside menu1, and menu1 stays deleted.
    for (const std::string& name : arguments.names())
        menuTree().remove(entryNamed(name));
    return {};
}

// The third part of a flag gives the type of its value, "s" for text and "b" for a boolean.
// Without it the flag takes no value.
std::vector<Flag> withCommonFlags(std::vector<Flag> flags)
{
    flags.insert(flags.end(), {QueryFlag, {"ex", "exists"}, {"l", "label", "s"}, {"p", "parent", "s"}});
    return flags;
}

const Command menu("menu", withCommonFlags({{"ia", "itemArray"}}), runMenu);
const Command menuItem("menuItem",
                       withCommonFlags({{"c", "command", "s"},
                                        {"sm", "subMenu", "b"},
                                        // Without a window a divider shows nothing.
                                        {"d", "divider", "b"}}),
                       runMenuItem);
const Command setParent("setParent", {{"m", "menu"}}, runSetParent);
const Command deleteUi("deleteUI", {}, runDeleteUi);

} // namespace
} // namespace host::mel
