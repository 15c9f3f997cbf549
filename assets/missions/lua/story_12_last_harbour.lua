-- Last Harbour: the last night before landfall, and what the landing will cost.

-- Each member's one line on the last night, by the first trait that fits.
local NIGHT_LINES = {
    { "Comedian", " tells the one about the colonist, the seed vault and the goat. Everyone has heard it. Everyone laughs." },
    { "Farmer", " talks about soil: how long it takes to make, and how fast it can be lost." },
    { "Scientist", " talks about the sky, and how it will look from the ground." },
    { "Soldier", " says this will be the first night in years to sleep without a watch." },
    { "Counselor", " asks someone else how they are, and listens to the answer." },
    { "Avian", " talks about wind, and what it will be like to fly in a real one." },
    { "Cephalopod", " talks about the sea, and whether there will be one." },
}

local function lastNightLine(n)
    local name = pname(n)
    if name == "Darud Zorud" then
        return cname(n) .. " talks about Temi, and the years he slept through."
    elseif name == "Devav Zeduzo" then
        return cname(n) .. " talks about the sky xe will see from the surface, for the first time."
    end
    for _, entry in ipairs(NIGHT_LINES) do
        if charMgr:getCharTrait(n, entry[1]) then
            return cname(n) .. entry[2]
        end
    end
    return cname(n) .. " talks about Earth."
end

return run(function()
    head("LAST HARBOUR")
    say("The waystation is empty, but its machines still work. The dock patches what it can of the Duvi.")
    hull(20)
    say("Landfall will take every watt the Duvi has. The seed vault draws power too.")
    local opened = has("vault_opened")
    local vaultFuel = msnMgr:getDiffScale(8, 6, 4)
    local poor = ship:getFuel() < vaultFuel
    local a = ask({ { text = "Keep the seed vault cold and whole" .. (opened
                          and " (the vault was opened during the famine)"
                          or (poor and " (needs " .. vaultFuel .. " fuel)" or "")), locked = opened or poor },
                    "Spend the vault's reserve on the shields" })
    if a == 1 then
        give("vault_kept")
        say("The vault stays cold. The tanks pay for it.")
        fuel(-vaultFuel)
    else
        give("vault_spent")
        say("The vault's reserve goes into the shields. Whatever grows on the new world will grow from what "
            .. "is found there.")
        shields(30)
    end

    head("-- THE LAST NIGHT --")
    each(function(n) say(lastNightLine(n)) end)
    -- The famine's worst night is remembered for good, not only until the next harvest.
    if has("ach_eat_crew") or has("converter_used") or has("cannibal") or has("cannibal_fuel") then
        say("Then a silence, for the crew who were spent to keep the Duvi going. No one at the table breaks it.")
    end
    if has("storm_scarred") then
        say("Through the dock's window the Duvi's scorched flank catches the light of both worlds.")
    end
    giftAll("harbor_lantern")
    local s = best("social")
    say(cname(s) .. " asks the ship: \"What will you be, after landfall?\"")
    local b = ask({ "\"Your ship, for as long as you need one.\"", "\"A neighbour.\"", "\"I do not know yet.\"" })
    if b == 1 then
        give("ai_ship")
    elseif b == 2 then
        give("ai_neighbour")
    else
        give("ai_unknown")
    end
    say(cname(s) .. " nods, and the lights of the harbour go down one by one.")
    finish()
end)
