#pragma once
// The pages the user can show: tree and menu texts, first-focus tags, reference links.
#include <QString>

#include <vector>

namespace arbor7 {

struct PageInfo {
    int page;
    QString treeText;
    QString menuText;
    int firstFocusTag;
};

const std::vector<PageInfo>& PageTable();
const PageInfo* FindPage(int page);
// The first-focus tag of a page; -1 when it has none.
int FirstFocusTag(int page);

// Pages of the tree's groups and of the Display menu's submenus, in display order.
const std::vector<int>& WorksheetTreeOrder();
const std::vector<int>& WorksheetMenuOrder();
const std::vector<int>& PlanningOrder();
const std::vector<int>& TransferOrder();

// The reference link of a planning page: an address, or empty when the page has none.
// Each planning document opens the Revised Code sections that govern it.
QString ReferenceLink(int page);

} // namespace arbor7
