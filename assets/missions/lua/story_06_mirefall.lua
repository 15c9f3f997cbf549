-- Mirefall: the first native life, and the soil cultures a new world will need.
local POISON_DEATH = "<charName> ate the fruit of Mirefall before anyone knew it was poison, and did not wake."

local function samplesOnly()
    give("mirefall_culture")
    say("The farwatch seals a dozen jars of mire and leaves the rest.")
end

-- The assay could not tell: harvest anyway, or take samples only.
local function harvestAnyway()
    say("The assay cannot tell. Harvest anyway?")
    local b = ask({ "Harvest anyway", "Take samples only" })
    if b == 2 then
        samplesOnly()
        return
    end
    local t = anyone()
    say(cname(t) .. " tastes the fruit first.")
    if charMgr:getCharTrait(t, "Gluttonous") and not check(t, "physical", 9, { "Tough" }, {}) then
        say(cname(t) .. " does not stop at a taste.")
        injure(t, POISON_DEATH)
        if ENDED or not charMgr:crewIsAlive(t) then return end
    end
    say(cname(t) .. " is sick for a day, and then hungry. The fruit is food.")
    food(3 * M())
end

return run(function()
    head("MIREFALL")
    say("The first native life anyone from Earth has touched: fronds, green-black and wet, breathing "
        .. "in and out with the wind.")
    local x = withTrait("Xenophobic")
    if x >= 0 then
        say(cname(x) .. " refuses to take off " .. their(x) .. " helmet.")
    end
    local o = withTrait("Observant")
    if o >= 0 then
        say(cname(o) .. " counts twelve kinds of frond before the shuttle's ramp is down.")
    end
    local mira = named("Mira Solvei")
    if mira >= 0 then
        say(cname(mira) .. " keeps one hand on the ramp's rail: \"Everything here is breathing, and I cannot name "
            .. "one thing of it.\"")
    end
    sys("SCAN", "Oxygen 24 percent. Surface water rich in nitrates. No toxins the Duvi knows, which proves nothing.")
    say("The farwatch's boots sink to the ankle. Small things scatter from every footstep.")
    say("Is any of it safe to eat?")
    local farmer = withTrait("Farmer")
    local a = ask({ "Run a full assay first",
                    { text = "Let the farmer judge (needs a Farmer in the farwatch)", locked = farmer < 0 },
                    "Take samples only" })
    if a == 1 then
        local e = eng()
        if check(e, "mental", 8, { "Scientist", "Observant" }, { "Distracted" }) then
            say(cname(e) .. " finds nitrogen-fixing microbes in the mud: life that could make dead soil live.")
            food(4 * M())
            give("mirefall_culture")
        else
            say(cname(e) .. "'s assay comes back inconclusive.")
            harvestAnyway()
            if ENDED then return end
        end
    elseif a == 2 then
        say(cname(farmer) .. " walks the mire's edge, breaks a pod open and smells it. \"This one. Not that.\"")
        if pname(farmer) == "Zadodav Orer" then
            say(cname(farmer) .. ": \"Twenty years on a roof, and I never smelled soil as good as this mud.\"")
        end
        food(4 * M())
        give("mirefall_culture")
    else
        samplesOnly()
    end
    head("-- DUSK --")
    say("At dusk the mire breathes out, and the pods light up like lanterns.")
    say("For a while the farwatch stands in the mud and says nothing at all.")
    local n = withTrait("Observant")
    if n < 0 then n = anyone() end
    gift(n, "mire_lantern")
    finish()
end)
