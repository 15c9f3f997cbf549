-- Tollgate Shoal: the Halcyne's fuel depot and its drones, still guarding it.
local DRONE_DEATH = "<charName> was cut down by the Halcyne's depot drones, guarding fuel for a ship long gone."

-- The drones attack: fall back or fight.
local function droneAttack()
    say("The drones swing toward the farwatch, cutting arms unfolding. What do you advise?")
    local b = ask({ "Fall back to the Duvi", "Fight them off" })
    if b == 1 then
        say("The farwatch runs for the shuttle. The drones rake the Duvi's flank as you pull away.")
        hull(-10)
        return
    end
    local rizoz = named("Rizoz Azuvav")
    if rizoz >= 0 then
        say(cname(rizoz) .. " is between the drones and the others before anyone has asked: \"Behind me. All of you.\"")
    end
    local x = best("physical")
    if check(x, "physical", 10, { "Soldier", "Strong", "Tough" }, { "Weak" }) then
        say(cname(x) .. " wrenches the lead drone out of the air, and the rest fold back into their cradles.")
        fuel(msnMgr:getDiffScale(30, 30, 36))
        give("halcyne_route")
        say("In the drone's memory is the depot's log.")
    else
        say("There are too many of them.")
        hull(-5)
        if ENDED then return end
        injure(anyone(), DRONE_DEATH)
    end
end

return run(function()
    head("TOLLGATE SHOAL")
    say("A spindle of fuel tanks turns slowly among the tumbling rock. As the shuttle closes, drones "
        .. "unfold from its hull like seeds from a pod.")
    sys("SCAN", "Tanks 61 percent full. Eleven drones awake, thirty-two dormant.")
    sys("COMMS", "IDENTIFY ARK CHARTER.")
    local v = named("Vorirov Oziv")
    if v >= 0 then
        say(cname(v) .. ": \"Yard drones. I built their grandparents.\"")
    end
    say("The drones wait for an answer.")
    local a = ask({ "Answer with the Duvi's charter codes", "Cut the depot's power line",
                    { text = "Offer the depot food in trade (needs " .. msnMgr:getDiffScale(10, 8, 6) .. " food)",
                      locked = ship:getFood() < msnMgr:getDiffScale(10, 8, 6) } })
    if a == 1 then
        local e = eng()
        say(cname(e) .. " sends the Duvi's charter codes" .. (has("earth_archive")
            and ", patched with the old fleet codes from the relay's archive." or "."))
        -- The relay's archive holds the fleet's old codes: worth two points more.
        local dc = has("earth_archive") and 7 or 9
        if check(e, "mental", dc, { "Mechanic", "Scientist" }, { "Distracted" }) then
            say("The drones fold away. The depot opens its valves.")
            fuel(msnMgr:getDiffScale(30, 30, 36))
            give("halcyne_route")
            gift(e, "tollgate_manifest")
        else
            say("The depot rejects the codes.")
            droneAttack()
        end
    elseif a == 2 then
        local m = med()
        say(cname(m) .. " climbs along the spindle toward the power line.")
        if check(m, "physical", 9, { "Stealthy", "Athlete", "Strong" }, { "Reckless" }) then
            say("The line parts. The drones drift, blind, and the tanks can be drained.")
            fuel(msnMgr:getDiffScale(24, 24, 28))
        else
            say("A drone turns at the last moment.")
            injure(m, DRONE_DEATH)
        end
    else
        local l = lead()
        say(cname(l) .. " offers the depot food for the colony it was built to serve.")
        if check(l, "social", 7, { "Politician", "Polite", "Genial" }, { "Violent" }) then
            food(-msnMgr:getDiffScale(10, 8, 6))
            fuel(msnMgr:getDiffScale(30, 30, 36))
            give("halcyne_route")
            gift(l, "tollgate_manifest")
            say("The depot accepts, and prints a manifest for the trade.")
        else
            say("The depot takes the food and pumps only half the fuel.")
            food(-msnMgr:getDiffScale(10, 8, 6))
            fuel(math.floor(msnMgr:getDiffScale(30, 30, 36) / 2))
        end
    end
    if ENDED then return end
    say("The shoal closes behind the shuttle as it pulls away, rock grinding on rock.")
    if has("halcyne_route") then
        say("The depot log's last entry: \"Bound for a temperate moon. We will call it Brightwater.\"")
    end
    finish()
end)
