-- Brightwater: the Halcyne's colony, dead of the blight, and the one sleeper left in its clinic.
return run(function()
    head("BRIGHTWATER")
    say("Wheat gone orange with rust stands to the horizon. A sign by the landing field reads "
        .. "\"HALCYNE COLONY, YEARS 1-38\". Beyond it, rows of graves.")
    say("The houses stand open. Tables are laid for meals nobody ate; a child's boots wait by a door.")
    say("The colony journal lies open in the meeting hall. A blight came in year 3. In year 12 half the "
        .. "colonists flew on with the Halcyne toward Drake 77. Those who stayed died slowly.")
    if has("halcyne_route") then
        say("The last pages match the depot's log: the ones who left took the best seed and every "
            .. "working pump. The ones who stayed wrote that they did not blame them.")
    end
    local z = named("Zadodav Orer")
    if z >= 0 then
        say(cname(z) .. " leans on her frame at the field's edge: \"Rust. It came on the wind, and no one burned the "
            .. "first field. I would have.\"")
    end
    say("The grain that escaped the rust could feed the crew, if it is clean.")
    local a = ask({ "Harvest it", "Touch nothing" })
    if a == 1 then
        local harvester = withTrait("Farmer")
        local clean
        if harvester >= 0 then
            say(cname(harvester) .. " walks the rows, rubbing ears of wheat between finger and thumb, "
                .. "and cuts only where the rust has not reached.")
            clean = true
        else
            harvester = med()
            clean = check(harvester, "mental", 8, { "Cautious", "Observant" }, { "Gluttonous" })
        end
        if clean then
            food(3 * M())
            gift(harvester, "brightwater_grain")
        else
            say("The rust comes aboard with the grain and spreads through the hold.")
            food(-M())
        end
    else
        say("The farwatch leaves the fields as they are.")
    end

    head("-- THE CLINIC --")
    say("The clinic's generator still hums under a roof of vines. Someone kept it running for years after "
        .. "there was anyone left to treat.")
    say("At the back of the clinic one cryo pod is still powered.")
    sys("MEDICAL", "DARUD ZORUD. Blight lung. Stasis pending cure. Year 3.")
    say("Outside the window are two graves: \"ILKA ZORUD, YEAR 29\" and \"TEMI ZORUD, YEAR 38, AGED 39\".")
    say("The pod's cells will last years yet. What do you advise?")
    local b = ask({ "Wake him", "Let him sleep", "Switch the pod off" })
    local l = lead()
    if b == 1 then
        local m = med()
        if check(m, "physical", 8, { "Surgeon", "Cautious" }, { "Addicted", "Reckless" }) then
            say(cname(m) .. " brings him up slowly, and the blight in his lungs is nothing the Duvi cannot treat.")
        else
            say("The revival is long and hard. He needs the richest of the stores to recover.")
            food(-M())
        end
        if not has("darud_joined") then
            charMgr:newCrew("Darud Zorud")
            give("darud_joined")
            once("add_darud")
        end
        say("Darud asks what year it is. " .. cname(m) .. " tells him.")
        say("He walks out to the two graves. The farwatch waits.")
    elseif b == 2 then
        give("darud_left")
        say(cname(l) .. " cannot look at the pod as the farwatch leaves.")
    else
        give("darud_released")
        gift(l, "halcyne_pod_tag")
        say("The pod's lights go out one by one. " .. cname(l) .. " takes the tag from its lid.")
    end
    finish()
end)
