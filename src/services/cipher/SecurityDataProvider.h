/*
 * Declares the envelope reader, which keeps nothing between calls but a reference to the cipher.
 */
#pragma once

#include "services/cipher/ISecurityDataProvider.h"

namespace vexmoor
{

class IEncryptController;

class SecurityDataProvider final : public ISecurityDataProvider
{
public:
    // The cipher is borrowed and must outlive this object.
    explicit SecurityDataProvider(IEncryptController& cipher) : _cipher(cipher) {}

    std::optional<std::string> GetDataFromJson(std::string_view jsonData) const override;

private:
    const IEncryptController& _cipher;
};

} // namespace vexmoor
