#pragma once

namespace vorek {

/// The address look-up scheme: governorate, city, area and street (oldWay), or region, area and
/// district (newWay).
enum class GetAddressMode { oldWay, newWay };

} // namespace vorek
