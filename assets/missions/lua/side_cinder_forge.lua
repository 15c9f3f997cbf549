-- Cinder Forge: a foundry still casting plate for a fleet that never called for it.
return run(function()
    head("CINDER FORGE")
    say("The foundry squats over a river of lava, drinking heat through pipes as thick as the shuttle. "
        .. "Ladles tip, moulds fill, plates cool in stacks taller than the walls.")
    sys("SCAN", "Output: hull plate, fleet pattern. Stock: 4,112 plates. Orders outstanding: none.")
    say("The air outside is hot enough to blister paint. The farwatch crosses to the control room "
        .. "in the shadow of the stacks, where it is only very hot.")
    say("The order board still lists the fleet: OSTREL, HALCYNE, TEODRA, PENUMBEL, CASKWRIGHT. "
        .. "Every line reads AWAITING COLLECTION.")
    sys("SCAN", "Plate alloy matches the Duvi's frame within a millimetre.")
    say("No ship came for them. The forge cast them anyway, year after year.")
    say("The control room answers to fleet codes, and the ingot store stands open. What do you advise?")
    local a = ask({ "Run the forge for armour plate", "Take refined ingots to patch the hull" })
    if a == 1 then
        local e = eng()
        say(cname(e) .. " adds a sixth line to the order board, DUVI, sets the moulds to her frame and "
            .. "watches the first ladle tip.")
        if check(e, "mental", 9, { "Mechanic" }, { "Distracted" }) then
            say("The plates come out true. The shuttle ferries them up, and the Duvi wears them.")
            shields(25)
            say("On the order board the sixth line changes to COLLECTED.")
        else
            say("The forge misreads the pattern. A half-cooled plate warps in the cradle and tears into "
                .. "the shuttle's flank on the way up.")
            hull(-10)
            if ENDED then return end
        end
    else
        say("The farwatch loads ingots of a clean alloy until the shuttle groans, and welds them over "
            .. "the worst of the Duvi's scars.")
        hull(15)
    end
    blank()
    say("Behind you the ladles tip again. The forge adds a plate to the stack.")
    finish()
end)
