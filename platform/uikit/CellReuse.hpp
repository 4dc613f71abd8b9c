#pragma once
// The cell factories and reuse pool that tables and collection views share: cells are made from a
// registered nib or factory under a reuse identifier, and handed out again after a reload.
#include "platform/foundation/Console.hpp"
#include "platform/uikit/Nib.hpp"
#include "platform/uikit/TableViewCell.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

template <class Cell>
class CellReuse {
public:
    using Factory = std::function<std::shared_ptr<Cell>()>;

    /// Cells for `identifier` come from the first top-level object of `nib` that is a cell; a null nib
    /// removes the registration.
    void registerNib(const std::shared_ptr<Nib>& nib, const std::string& identifier) {
        if (!nib) {
            factories_.erase(identifier);
            return;
        }
        registerFactory([nib] {
            for (auto& object : nib->instantiate()) {
                if (auto cell = std::dynamic_pointer_cast<Cell>(object)) return cell;
            }
            return std::shared_ptr<Cell>();
        }, identifier);
    }

    void registerFactory(Factory make, const std::string& identifier) { factories_[identifier] = std::move(make); }

    /// A pooled cell (prepared for reuse) or a new one; null, with a console line, when nothing is
    /// registered for the identifier.
    std::shared_ptr<Cell> dequeue(const std::string& identifier) {
        auto& pool = pool_[identifier];
        if (!pool.empty()) {
            auto cell = pool.back();
            pool.pop_back();
            cell->prepareForReuse();
            return cell;
        }
        auto it = factories_.find(identifier);
        std::shared_ptr<Cell> cell = it != factories_.end() && it->second ? it->second() : nullptr;
        if (!cell) {
            Console::print("unable to dequeue a cell with identifier " + identifier +
                           ": register a nib or a class for the identifier");
            return nullptr;
        }
        cell->reuseIdentifier_ = identifier;
        return cell;
    }

    /// Takes a cell back into its identifier's pool (cells made without an identifier are dropped).
    void recycle(const std::shared_ptr<Cell>& cell) {
        if (cell && !cell->reuseIdentifier_.empty()) pool_[cell->reuseIdentifier_].push_back(cell);
    }

private:
    std::map<std::string, Factory> factories_;
    std::map<std::string, std::vector<std::shared_ptr<Cell>>> pool_;
};

} // namespace platform
