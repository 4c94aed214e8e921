"""What the checks read of the stand-in's kept state: the accounts and their balances."""

READY_PLAYER = 1001


def ready_account(state, problems, when, account_id=READY_PLAYER):
    """The one account of `account_id`; None, with a problem named `when`, if there is not one."""
    found = [a for a in state.get("accounts", []) if a.get("id") == account_id]
    if len(found) != 1:
        problems.append(f"{len(found)} ready-player accounts {when}, not one")
        return None
    return found[0]


def account_of(state, franchise):
    """The one account holding `franchise`, None if there is not one."""
    found = [a for a in state.get("accounts", []) if a.get("franchise", {}).get("id") == franchise]
    return found[0] if len(found) == 1 else None


def balance(account, currency):
    """The amount `account` holds of `currency`, None without such a balance (or account)."""
    for held in (account or {}).get("economy", {}).get("balances", []):
        if held.get("currencyId") == currency:
            return held.get("amount")
    return None


def balances(account):
    """Every balance of `account` by its currency."""
    return {b.get("currencyId"): b.get("amount") for b in account.get("economy", {}).get("balances", [])}
