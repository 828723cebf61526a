/*
 * Declares the nickname check, which needs a translator for its error texts.
 */
#pragma once

#include "frame/login/INicknameValidator.h"

namespace vexmoor
{

class ITranslator;

class NicknameValidator final : public INicknameValidator
{
public:
    explicit NicknameValidator(ITranslator& translator) : _translator(translator) {}

    bool Validate(std::string_view nickname, std::string& error) const override;

private:
    // Held by reference, so the translator has to outlive the validator.
    ITranslator& _translator;
};

} // namespace vexmoor
