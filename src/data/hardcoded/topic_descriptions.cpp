/*
 * Turns a physics topic from an API response into a card, adding a description held in the program
 * itself. Control runs one way: either result type hands its id and name to the common
 * topicToCard, which has readTopicId check the id and then topicDescription look the number up in
 * the table. An id that is not a whole number stops the conversion with json::ReadError, while a
 * whole number the table lacks gives a card with an empty description. The table is built on first
 * use and constant from then on, so callers need no set-up step.
 */
#include "data/hardcoded/topic_descriptions.h"

#include "apiservices/models/json_read.h"
#include "apiservices/models/library/all_topics_for_subject_response_model.h"
#include "apiservices/models/mycourses/physics_course_topics_response_model.h"
#include "base/build_settings.h"
#include "utils/capitalize.h"

namespace ulvo {

// Hands out one shared table, built on the first call and kept until the program ends, so a caller
// may hold on to the reference. The language guards the first call: when two threads arrive
// together, one builds and the other waits. After that nothing writes to the table, and reading it
// from several threads needs no lock. As a static inside a function it is also ready for code that
// runs while another source file's globals are being set up.
const std::vector<TopicDescription>& topicDescriptionTable()
{
    // Each entry pairs a topic's number with its text. The name beside the number is only a
    // comment: the number alone decides which topic gets the text. Entries stand in alphabetical
    // order of those names, so 36, 37, 44 and 18 come first and 1 is the 24th. The numbers run
    // from 1 to 54 without 20, 45 and 47: 51 entries, each number once, which a new entry must
    // keep. Neighbouring string pieces are joined as they stand, so a piece needs its trailing
    // space: without it, "it " and "varies" would read "itvaries".
    static const std::vector<TopicDescription> table{
        {36, // ALTERNATING CURRENT
         QStringLiteral(
             "Alternating current reverses its direction periodically, and in most circuits it "
             "varies sinusoidally as i = I0 sin(wt). This topic starts with the mean and "
             "root-mean-square values of a sinusoid, showing why an AC ammeter reads I0/sqrt(2), "
             "and then treats resistors, inductors and capacitors one at a time, with the phase "
             "lag or lead of the current in each. Phasor diagrams combine them into the series LCR "
             "circuit, where the impedance Z = sqrt(R^2 + (XL - XC)^2) sets the current and "
             "resonance occurs when XL equals XC. Students then work out average power through the "
             "power factor cos(phi), the sharpness of resonance through the quality factor, "
             "wattless current, and the working of step-up and step-down transformers with their "
             "losses.")},
        {37, // ATOMIC STRUCTURE
         QStringLiteral(
             "Atomic structure traces how our picture of the atom grew from experiment. "
             "Rutherford's alpha-particle scattering showed a tiny, dense, positive nucleus, and "
             "Bohr added quantised orbits in which the angular momentum of the electron is a whole "
             "multiple of h/2pi. From these postulates students derive the radius, speed and "
             "energy of the electron in hydrogen-like atoms, with energies proportional to "
             "-Z^2/n^2, and use them to explain the line spectra of the Lyman, Balmer and Paschen "
             "series. The topic covers ionisation and excitation energies, the recoil of an atom "
             "emitting a photon, the effect of the finite nuclear mass through reduced mass, and "
             "de Broglie's standing-wave reason for stable orbits, along with the limits of the "
             "Bohr model.")},
        {44, // BASIC MATHEMATICS & VECTORS
         QStringLiteral(
             "Basic mathematics and vectors gives the tools used in every later chapter. It "
             "reviews trigonometric identities, small-angle approximations, the binomial "
             "expansion, logarithms and the graphs of common functions, and then introduces "
             "differentiation and integration as they appear in physics: slopes as rates of "
             "change, maxima and minima, and areas under curves. The vector part defines magnitude "
             "and direction, the triangle and parallelogram laws of addition, resolution into "
             "components along chosen axes, and unit vectors. Students learn the dot product, "
             "which measures projection and gives work, and the cross product, which gives a "
             "vector perpendicular to both factors and appears in torque and magnetic force, along "
             "with the angle between two vectors.")},
        {18, // CALORIEMETRY
         QStringLiteral(
             "Calorimetry is the measurement of heat exchanged between bodies. The topic defines "
             "heat capacity and specific heat, the heat Q = mc dT needed for a change of "
             "temperature, and the latent heat Q = mL absorbed or released during melting, "
             "freezing, boiling or condensation at constant temperature. Using the principle of "
             "mixtures, heat lost by hot bodies equals heat gained by cold ones in an insulated "
             "container, students find final temperatures of mixtures and decide whether ice melts "
             "completely or water only partly freezes. The water equivalent of a calorimeter, "
             "heating curves with their flat phase-change stretches, the mechanical equivalent of "
             "heat and problems on mixing several substances complete the chapter.")},
        {32, // CAPACITORS
         QStringLiteral(
             "A capacitor stores charge and electrical energy between two conductors separated by "
             "an insulator. This topic derives the capacitance of parallel-plate, spherical and "
             "cylindrical capacitors, shows how a dielectric of constant K raises capacitance by "
             "weakening the field between the plates, and treats series and parallel combinations "
             "along with networks that need symmetry or Kirchhoff's rules. The energy stored, U = "
             "Q^2/2C = CV^2/2, is located in the electric field with energy density e0E^2/2. "
             "Students analyse the sharing of charge when charged capacitors are joined, the force "
             "between the plates, the effect of inserting a slab with the battery connected or "
             "removed, and the exponential charging and discharging of an RC circuit with its time "
             "constant RC.")},
        {7, // CENTRE OF MASS & CONSERVATION OF MOMENTUM
         QStringLiteral(
             "The centre of mass is the point that moves as if the whole mass of a system and "
             "every external force were concentrated there. This topic locates it for sets of "
             "particles and for rods, discs, semicircular rings, cones and bodies with cavities, "
             "and shows that internal forces cannot change its motion. Linear momentum and impulse "
             "follow, leading to the law of conservation of momentum whenever the net external "
             "force is zero. Students apply it to the recoil of guns, explosions, a person walking "
             "on a boat and variable-mass systems such as rockets. The chapter ends with "
             "collisions in one and two dimensions, the coefficient of restitution, and the "
             "difference between elastic collisions, which conserve kinetic energy, and inelastic "
             "ones, which do not.")},
        {5, // CIRCULAR MOTION
         QStringLiteral(
             "Circular motion describes a body moving along a circle, from a stone on a string to "
             "a car on a curved road. The topic defines angular displacement, angular velocity and "
             "angular acceleration, and relates them to linear speed through v = rw. A body in "
             "uniform circular motion still accelerates, because its velocity keeps changing "
             "direction; this centripetal acceleration v^2/r points towards the centre and must be "
             "supplied by a real force such as tension, friction, gravity or a normal reaction. "
             "Students study non-uniform motion with both tangential and radial acceleration, "
             "banking of roads, the conical pendulum, motion in a vertical circle with the least "
             "speed needed at the top, and the centrifugal force seen in a rotating frame.")},
        {43, // COMMUNICATION SYSTEMS & LOGIC GATES
         QStringLiteral(
             "This topic joins two applied parts of modern electronics. Communication systems "
             "carry information from a transmitter through a channel to a receiver; students meet "
             "the elements of such a system, the bandwidth of signals and channels, the need for "
             "modulation, and amplitude modulation with its modulation index and side bands, as "
             "well as ground, sky and space wave propagation and the range of a transmitting "
             "antenna. Logic gates are the building blocks of digital circuits that work with two "
             "voltage levels, 0 and 1. The basic gates OR, AND and NOT and the universal NAND and "
             "NOR gates are described with their truth tables and Boolean expressions, and "
             "students learn to read combinations of gates and to build any gate from NAND or NOR "
             "alone.")},
        {3, // CONSTRAINT RELATIONS
         QStringLiteral(
             "Constraint relations link the motions of bodies that are connected by strings, "
             "pulleys, rods or contact surfaces. When a string stays taut and does not stretch, "
             "its total length is fixed, so the velocities and accelerations of the bodies "
             "attached to it cannot be chosen freely. This topic shows how to write the length of "
             "each string in terms of position coordinates and differentiate it to relate "
             "velocities and accelerations, and how to use the fact that two bodies in contact "
             "have equal velocity components along their common normal. Students apply these "
             "methods to systems of movable pulleys, wedges and blocks, rods sliding along walls "
             "and ladders, so that the equations of Newton's laws can be solved with the right "
             "number of unknowns.")},
        {33, // CURRENT ELECTRICITY
         QStringLiteral(
             "Current electricity deals with charges in steady motion through conductors. It "
             "begins with electric current, the drift velocity of free electrons, current density "
             "and Ohm's law, and explains resistivity, its dependence on temperature and the "
             "colour code of resistors. Students combine resistors in series and parallel, use the "
             "EMF and internal resistance of a cell, and apply Kirchhoff's junction and loop rules "
             "to solve networks, including the balanced Wheatstone bridge. Electrical energy and "
             "power, the heating of conductors and the grouping of cells for maximum current are "
             "covered, together with measuring instruments: the metre bridge, the potentiometer "
             "for comparing EMFs and finding internal resistance, and the conversion of a "
             "galvanometer into an ammeter or a voltmeter.")},
        {24, // DOPPLER'S EFFECT
         QStringLiteral(
             "The Doppler effect is the change in the observed frequency of a wave when the "
             "source, the observer or the medium moves; everyone has heard the pitch of a siren "
             "drop as it goes past. For sound, this topic derives the general formula f' = f(v + "
             "vo)/(v - vs) with sign conventions for an approaching or receding observer and "
             "source, and extends it to motion at an angle by taking velocity components along the "
             "line joining them, and to a moving medium such as wind. Students analyse echoes from "
             "moving reflectors, beats between direct and reflected sound, and the Doppler shift "
             "of light, where only the relative speed matters, as in the red shift of distant "
             "galaxies or the speed of a vehicle measured by radar.")},
        {11, // ELASTICITY
         QStringLiteral(
             "Elasticity is the property of a body to regain its shape and size once the deforming "
             "forces are removed. This topic defines stress and strain, and Hooke's law, which "
             "says that they are proportional within the elastic limit. Students meet the three "
             "moduli: Young's modulus for a change in length, the bulk modulus for a change in "
             "volume and the modulus of rigidity for a change in shape, together with Poisson's "
             "ratio. The stress-strain curve of a wire shows the proportional limit, the yield "
             "point, plastic flow and the breaking stress. Problems cover the extension of wires "
             "and rods under their own weight, thermal stress in a rod clamped between walls, the "
             "elastic energy stored per unit volume, and composite wires joined in series or in "
             "parallel.")},
        {35, // ELECTRO MAGNETIC INDUCTION [EMI]
         QStringLiteral(
             "Electromagnetic induction is the production of an EMF whenever the magnetic flux "
             "through a circuit changes. Faraday's law gives the size of the EMF as the rate of "
             "change of flux, and Lenz's law fixes its direction so that the induced current "
             "opposes the change that causes it, in agreement with the conservation of energy. "
             "This topic treats motional EMF in rods moving through fields, rotating rods and "
             "discs, eddy currents and their use in braking, and the induced electric field of a "
             "changing magnetic field. Students then study self-inductance and mutual inductance, "
             "the energy stored in an inductor, the growth and decay of current in LR circuits "
             "with time constant L/R, and the working of AC generators.")},
        {51, // ELECTROMAGNETIC WAVES
         QStringLiteral(
             "Electromagnetic waves are coupled oscillations of electric and magnetic fields that "
             "travel through empty space at the speed of light. This topic begins with Maxwell's "
             "idea of displacement current, which makes Ampere's law consistent for a charging "
             "capacitor and predicts such waves. Students learn that the two fields are "
             "perpendicular to each other and to the direction of travel, that their magnitudes "
             "are related by E = cB, and that the wave carries energy and momentum, so that light "
             "exerts radiation pressure on a surface. The electromagnetic spectrum is surveyed "
             "from radio waves and microwaves through infrared, visible and ultraviolet light to "
             "X-rays and gamma rays, with the ways each is produced, detected and used.")},
        {31, // ELECTROSTATICS
         QStringLiteral(
             "Electrostatics studies charges at rest and the forces and fields they produce. "
             "Starting from the quantisation and conservation of charge and Coulomb's law, the "
             "topic builds the electric field and its field lines for point charges, dipoles, "
             "rings, discs, lines and sheets. Gauss's law connects the flux through a closed "
             "surface to the charge inside and makes the fields of symmetric distributions quick "
             "to find. Students then study electric potential and potential energy, equipotential "
             "surfaces, the relation between field and potential gradient, and the work done in "
             "moving charges. Conductors in electrostatic equilibrium, charge on their surfaces, "
             "electric shielding, and a dipole in a uniform field with its torque and energy round "
             "off the chapter.")},
        {13, // EXPANSION OF SOLIDS & LIQUIDS
         QStringLiteral(
             "Most materials expand when heated because their atoms vibrate with larger amplitude "
             "about their mean positions. This topic defines the coefficients of linear, areal and "
             "volume expansion and the approximate relations beta = 2 alpha and gamma = 3 alpha "
             "for isotropic solids. Students apply them to gaps in railway tracks, bimetallic "
             "strips that bend on heating, the change in the period of a pendulum clock and the "
             "errors of metal scales at other temperatures. For liquids, real and apparent "
             "expansion are told apart, since the container expands too, and the changes in "
             "density and in buoyant force with temperature are found. The anomalous expansion of "
             "water between 0 and 4 degrees Celsius and its effect on frozen lakes end the "
             "topic.")},
        {10, // FLUID MECHANICS
         QStringLiteral(
             "Fluid mechanics covers liquids and gases at rest and in motion. In fluid statics, "
             "students learn how pressure grows with depth, Pascal's law and the hydraulic lift, "
             "atmospheric pressure and manometers, and Archimedes' principle, which explains "
             "floating, sinking and the apparent loss of weight. In fluid dynamics the flow is "
             "idealised as steady, incompressible and non-viscous: the equation of continuity says "
             "that Av stays constant along a tube of flow, and Bernoulli's theorem relates "
             "pressure, speed and height along a streamline. These ideas explain the speed of "
             "efflux from a hole in a tank (Torricelli's theorem), the range of the jet, the "
             "venturimeter, the lift on an aeroplane wing and liquids in accelerating or rotating "
             "containers.")},
        {53, // FORCED & DAMPED OSCILLATIONS
         QStringLiteral(
             "Real oscillators lose energy and are often driven by outside forces. This topic adds "
             "a resistive force proportional to velocity to simple harmonic motion and shows that "
             "the amplitude of such damped oscillations decays exponentially with time, while "
             "light, critical and heavy damping give different kinds of return to equilibrium. It "
             "then drives the oscillator with a periodic force: once the transients die away, the "
             "system vibrates at the driving frequency with an amplitude and phase that depend on "
             "how close that frequency is to the natural one. Students study resonance, the "
             "sharpness of the resonance curve and its link with damping, examples from swings, "
             "bridges and tuned radio circuits, and the analogy with the series LCR circuit.")},
        {4, // FRICTION
         QStringLiteral(
             "Friction is the force that opposes relative sliding, or the tendency to slide, "
             "between surfaces in contact. This topic separates static friction, which adjusts "
             "itself up to a limiting value of mu_s times the normal reaction, from kinetic "
             "friction, which keeps a nearly constant value of mu_k times the normal reaction once "
             "sliding begins. Students learn to decide whether a body slips, using the angle of "
             "friction and the angle of repose, and solve problems on blocks on rough inclines, "
             "stacked blocks that may move together or separately, a block pressed against a wall, "
             "and pulling at an angle with the least force. Friction as the force that makes "
             "walking and driving possible, its direction in accelerating systems and rolling "
             "friction are also discussed.")},
        {46, // GENERAL PHYSICS & DIMENSIONAL ANALYSIS
         QStringLiteral(
             "General physics and dimensional analysis set out how physical quantities are "
             "measured and expressed. Students learn the SI base and derived units, the dimensions "
             "of common quantities in terms of mass, length and time, and the principle of "
             "homogeneity, which requires every term of a correct equation to have the same "
             "dimensions. Dimensional analysis is used to check equations, convert units between "
             "systems and derive the form of simple relations such as the period of a pendulum. "
             "The topic also covers significant figures and rounding, the least count of "
             "instruments, absolute, relative and percentage errors and how they combine in sums, "
             "products and powers, together with the vernier callipers and the screw gauge with "
             "their zero errors.")},
        {9, // GRAVITATION
         QStringLiteral(
             "Gravitation is the universal attraction between masses described by Newton's law F = "
             "Gm1m2/r^2. This topic builds the gravitational field and potential of point masses, "
             "rings, shells and solid spheres, and shows how the acceleration due to gravity "
             "changes with height, depth, latitude and the rotation of the Earth. Gravitational "
             "potential energy leads to the escape speed and to the energy and speed of satellites "
             "in circular orbits, their periods, and geostationary and polar orbits. Students "
             "study Kepler's three laws of planetary motion, the conservation of angular momentum "
             "and energy in elliptical orbits, weightlessness in an orbiting spacecraft, and "
             "binary stars in which both bodies move about their common centre of mass.")},
        {16, // HEAT CONDUCTION
         QStringLiteral(
             "Heat conduction is the transfer of heat through matter from hotter to colder regions "
             "without any bulk motion of the material. This topic introduces the rate of heat flow "
             "through a slab, dQ/dt = kA dT/dx, the thermal conductivity k and the steady state, "
             "in which the temperature at each point no longer changes. The thermal resistance "
             "L/kA lets students combine slabs in series and in parallel just like electrical "
             "resistors, and find the temperature at the junction of two rods. Problems include "
             "radial flow through spherical and cylindrical shells, composite walls, the growth of "
             "ice on a pond in winter, and Newton's law of cooling for the slow cooling of a hot "
             "body, alongside a first look at convection.")},
        {23, // INTERFERENCE & BEATS
         QStringLiteral(
             "When two waves meet in a medium, the principle of superposition says that their "
             "displacements add. This topic uses it to study the interference of sound from two "
             "coherent sources, where the path difference decides whether the waves reinforce or "
             "cancel, and the resultant intensity depends on the phase difference between them. "
             "Students find the resultant amplitude with phasors and apply the conditions for "
             "constructive and destructive interference to loudspeakers, tubes and reflected "
             "sound. Beats arise when two sounds of slightly different frequencies are heard "
             "together: the loudness rises and falls at a rate equal to the difference of the "
             "frequencies. Beat problems with tuning forks, including the effect of loading or "
             "filing a prong, are solved in detail.")},
        {1, // KINEMATICS
         QStringLiteral(
             "Kinematics describes motion without asking what causes it. The topic starts with "
             "position, distance and displacement, speed and velocity, and acceleration, and "
             "explains the difference between average and instantaneous values. For motion in one "
             "dimension with constant acceleration students use the equations v = u + at, s = ut + "
             "at^2/2 and v^2 = u^2 + 2as, and read position-time, velocity-time and "
             "acceleration-time graphs, whose slopes and areas carry meaning. Motion under "
             "gravity, including bodies thrown up or dropped from moving lifts, comes next. In two "
             "dimensions the topic treats projectile motion on level ground and on inclines, with "
             "the time of flight, maximum height and range, and relative velocity in problems of "
             "rain, river crossing and chasing.")},
        {14, // KINETIC THEORY OF GASES
         QStringLiteral(
             "The kinetic theory of gases explains the behaviour of a gas from the random motion "
             "of its molecules. Assuming point molecules that collide elastically and exert no "
             "forces between collisions, the topic derives the pressure of an ideal gas, P = (1/3) "
             "rho v_rms^2, and shows that the mean kinetic energy of translation is proportional "
             "to the absolute temperature. The ideal gas equation PV = nRT and the gas laws "
             "follow, as do the rms, mean and most probable speeds of the molecules. Students "
             "study degrees of freedom and the law of equipartition of energy, which give the "
             "specific heats Cv and Cp and their ratio gamma for monatomic, diatomic and "
             "polyatomic gases, the mean free path, and the properties of gas mixtures.")},
        {49, // LAWS OF MOTION
         QStringLiteral(
             "The laws of motion link force to changes in motion and form the basis for solving "
             "problems in dynamics. This topic restates Newton's three laws in working form and "
             "builds the method of free-body diagrams: isolate each body, show every force acting "
             "on it, choose axes and write the equation of motion along each. Students practise "
             "with tension in strings, normal reactions, spring forces and weight, and solve "
             "connected systems such as Atwood machines, blocks on inclines and bodies in "
             "accelerating lifts, where the apparent weight changes. Inertial and non-inertial "
             "frames are introduced, with the pseudo force used inside an accelerating frame, and "
             "the topic shows how impulse and momentum express the same physics in another form.")},
        {54, // MAGNETIC MATERIALS AND CLASSICAL MAGNETISM
         QStringLiteral(
             "This topic describes the magnetism of bar magnets and of matter itself. A bar magnet "
             "is treated as a magnetic dipole with a dipole moment, and students find its field on "
             "the axis and on the equatorial line, the torque and potential energy in a uniform "
             "field, and the period of oscillation of a magnet suspended in a field. The Earth's "
             "magnetism is described through declination, dip and the horizontal component. "
             "Magnetic materials are classified as diamagnetic, paramagnetic and ferromagnetic "
             "using magnetisation, magnetic intensity, susceptibility and permeability, with "
             "Curie's law and the Curie temperature. The hysteresis loop, retentivity and "
             "coercivity explain why soft iron suits electromagnets and transformer cores while "
             "steel suits permanent magnets.")},
        {34, // MAGNETICS
         QStringLiteral(
             "Magnetics covers the magnetic effects of currents and the forces that magnetic "
             "fields exert. Beginning with Oersted's observation, students use the Biot-Savart law "
             "to find the field of straight wires, circular loops and arcs, and Ampere's circuital "
             "law for long wires, solenoids and toroids. The Lorentz force on a moving charge, F = "
             "qv x B, leads to circular and helical paths in a uniform field, the cyclotron, and "
             "motion in combined electric and magnetic fields. The force between parallel currents "
             "defines the ampere. Students then study the force and torque on current-carrying "
             "wires and loops, the magnetic moment of a current loop, and the moving-coil "
             "galvanometer, whose deflection is proportional to the current through it.")},
        {2, // NEWTONS LAWS
         QStringLiteral(
             "Newton's laws of motion are the foundation of classical mechanics. The first law "
             "defines inertia and the inertial frames in which the laws hold; the second law, F = "
             "dp/dt, or F = ma for a constant mass, tells how a net force changes the motion of a "
             "body; the third law says that forces always come in equal and opposite pairs acting "
             "on different bodies. This topic teaches students to identify the forces on a body, "
             "draw clean free-body diagrams and apply the laws to the equilibrium of concurrent "
             "forces, strings and pulleys, springs, and blocks in contact. It also explains the "
             "difference between mass and weight, the meaning of action-reaction pairs in everyday "
             "situations, and how a badly chosen system leads to wrong answers.")},
        {41, // NUCLEAR PHYSICS
         QStringLiteral(
             "Nuclear physics studies the nucleus, its size, its constituents and the energy "
             "locked inside it. The nucleus is made of protons and neutrons held together by the "
             "short-range strong nuclear force, and its radius grows as the cube root of the mass "
             "number. Mass defect and binding energy, through E = mc^2, explain why the curve of "
             "binding energy per nucleon peaks near iron and why both the fission of heavy nuclei "
             "and the fusion of light nuclei release energy. Students calculate the Q values of "
             "nuclear reactions, meet the chain reaction and the roles of the moderator, control "
             "rods and coolant in a reactor, and the fusion reactions that power the Sun, together "
             "with the conservation laws that every nuclear reaction obeys.")},
        {52, // OPTICAL INSTRUMENTS
         QStringLiteral(
             "Optical instruments use mirrors and lenses to help the eye see what it could not see "
             "unaided. This topic starts with the human eye, its near and far points, and the "
             "correction of myopia, hypermetropia and presbyopia with suitable spectacles. "
             "Students then work out the magnifying power of the simple microscope, the compound "
             "microscope with its objective and eyepiece, and astronomical and terrestrial "
             "telescopes, both with the final image at infinity and at the least distance of "
             "distinct vision. Reflecting telescopes, the length of the tube, and the limit of "
             "resolution of a microscope and of a telescope, set by diffraction, complete the "
             "topic and explain why a larger aperture shows finer detail.")},
        {39, // PHOTO ELECTRIC EFFECT
         QStringLiteral(
             "In the photoelectric effect, light falling on a metal surface ejects electrons. "
             "Experiments show features that the wave theory cannot explain: no electrons leave "
             "below a threshold frequency however bright the light, the maximum kinetic energy of "
             "the electrons depends on the frequency and not on the intensity, and emission begins "
             "without delay. Einstein explained them by treating light as photons of energy hf, "
             "giving the equation K_max = hf - phi, where phi is the work function of the metal. "
             "Students analyse the stopping potential, graphs of photocurrent against voltage and "
             "of stopping potential against frequency, from which Planck's constant is found, "
             "photon momentum, and the de Broglie wavelength of matter with the Davisson-Germer "
             "experiment.")},
        {48, // PROPERTIES OF MATTER
         QStringLiteral(
             "Properties of matter gathers the mechanical behaviour of solids and fluids that "
             "follows from the forces between molecules. The topic reviews the states of matter "
             "and the interatomic forces that give solids their rigidity and liquids their ability "
             "to flow, and then connects them to measurable quantities: the elastic moduli and "
             "stress-strain behaviour of solids, pressure and buoyancy in fluids, surface tension "
             "and capillarity at liquid surfaces, and viscosity with Stokes' law and terminal "
             "velocity for motion through fluids. Students learn how each property is measured in "
             "the laboratory, how it changes with temperature, and how it shows up in cables, "
             "dams, raindrops, soap films and the rise of water in thin tubes and in plants.")},
        {19, // RADIATION
         QStringLiteral(
             "Thermal radiation is the transfer of heat by electromagnetic waves; it needs no "
             "medium and is how the Sun warms the Earth. This topic introduces absorptivity, "
             "reflectivity and emissivity, the perfect black body, and Kirchhoff's law, which says "
             "that good absorbers are good emitters. The Stefan-Boltzmann law gives the power "
             "radiated as e sigma A T^4, and the net exchange with surroundings at a lower "
             "temperature follows from it, leading to Newton's law of cooling for small "
             "temperature differences. Wien's displacement law relates the peak wavelength of the "
             "black-body spectrum to the temperature, so that the colour of a star tells its "
             "surface temperature. Students also estimate the solar constant and the temperatures "
             "of planets.")},
        {40, // RADIOACTIVITY
         QStringLiteral(
             "Radioactivity is the spontaneous decay of unstable nuclei with the emission of alpha "
             "particles, beta particles or gamma rays. This topic describes the nature and "
             "penetrating power of each radiation and the changes in mass number and atomic number "
             "that alpha and beta decay produce. Decay is random for a single nucleus but follows "
             "the exponential law N = N0 e^(-lambda t) for a large sample, so students work with "
             "the decay constant, half-life, mean life and activity measured in becquerel. "
             "Problems cover successive decays, a sample produced at a constant rate, radioactive "
             "equilibrium and the carbon dating of old materials, along with the safe handling and "
             "uses of radioisotopes in medicine, industry and research.")},
        {25, // REFLECTION : SPHERICAL AND PLANE MIRRORS
         QStringLiteral(
             "Reflection of light obeys two simple laws: the incident ray, the reflected ray and "
             "the normal lie in one plane, and the angle of reflection equals the angle of "
             "incidence. This topic applies them to plane mirrors, where the image is virtual, "
             "erect, of the same size and laterally inverted, and treats images in inclined "
             "mirrors, the field of view and the velocity of an image when the object or the "
             "mirror moves. For concave and convex spherical mirrors students use ray diagrams, "
             "the sign convention, the mirror formula 1/v + 1/u = 1/f and magnification, and learn "
             "where real and virtual images form. Problems include combinations of mirrors and the "
             "everyday uses of concave and convex mirrors.")},
        {26, // REFRACTION : PLANE AND SPHERICAL SURFACES
         QStringLiteral(
             "Refraction is the bending of light as it crosses from one medium into another, "
             "governed by Snell's law n1 sin i = n2 sin r. This topic covers the refractive index "
             "and the speed of light in a medium, the lateral shift produced by a glass slab, and "
             "the apparent depth of an object seen through water or several layers. Total internal "
             "reflection, the critical angle and their uses in optical fibres and sparkling "
             "diamonds follow. For a single curved surface students derive the refraction formula "
             "n2/v - n1/u = (n2 - n1)/R, find the images formed by spherical surfaces and "
             "transparent spheres, and lay the basis of the lens formulas, together with the "
             "bending of rays in the atmosphere and the mirage.")},
        {8, // ROTATIONAL MECHANICS
         QStringLiteral(
             "Rotational mechanics extends Newton's laws to rigid bodies that turn. The topic "
             "defines torque and moment of inertia, computes the moments of inertia of rods, "
             "rings, discs, spheres and cylinders, and uses the parallel and perpendicular axis "
             "theorems. Students apply the rotational form of the second law, torque equals moment "
             "of inertia times angular acceleration, to pulleys with mass and bodies turning about "
             "fixed axes, and study rotational kinetic energy and work. Angular momentum and its "
             "conservation explain why a skater spins faster with folded arms. Rolling without "
             "slipping combines translation and rotation, and students solve rolling down "
             "inclines, the role of friction in rolling, the toppling of blocks and the "
             "equilibrium of rigid bodies.")},
        {17, // SECOND LAW OF THERMODYNAMICS
         QStringLiteral(
             "The second law of thermodynamics tells which processes can happen on their own and "
             "sets a limit on turning heat into work. In the Kelvin-Planck form, no engine working "
             "in a cycle can convert all the heat it takes in into work; in the Clausius form, "
             "heat cannot flow from a colder to a hotter body by itself. This topic studies heat "
             "engines, refrigerators and heat pumps with their efficiency and coefficient of "
             "performance, and the reversible Carnot cycle, whose efficiency 1 - T2/T1 is the "
             "highest possible between two temperatures. Students learn why real processes are "
             "irreversible, meet entropy as a measure of disorder and of energy no longer "
             "available for work, and calculate entropy changes in simple processes such as "
             "melting.")},
        {42, // SEMICONDUCTOR AND TRANSISTORS
         QStringLiteral(
             "Semiconductor electronics explains the devices at the heart of modern circuits. The "
             "topic starts with energy bands in conductors, insulators and semiconductors, and "
             "with intrinsic and extrinsic semiconductors, where electrons and holes carry the "
             "current in n-type and p-type material. The p-n junction, its depletion layer and "
             "barrier potential, and its behaviour under forward and reverse bias lead to the "
             "diode as a rectifier, in half-wave and full-wave circuits with filters. Special "
             "diodes such as the Zener diode used as a voltage regulator, the LED, the photodiode "
             "and the solar cell are described. Students then study the junction transistor, its "
             "common-emitter characteristics and current gain, and its use as an amplifier and as "
             "a switch.")},
        {30, // SIMPLE HARMONIC MOTION
         QStringLiteral(
             "Simple harmonic motion is the to-and-fro motion of a body whose restoring force or "
             "torque is proportional to its displacement from equilibrium, as for a mass on a "
             "spring or a pendulum swinging through small angles. This topic writes the motion as "
             "x = A sin(wt + phi) and relates displacement, velocity and acceleration, their "
             "phases and their greatest values. Students learn to find the angular frequency from "
             "the force equation and compute the periods of spring-block systems, simple and "
             "compound pendulums, liquid in a U-tube and floating bodies, and combine springs in "
             "series and in parallel. Kinetic and potential energy are exchanged during the motion "
             "while their sum stays constant. The reference circle and the superposition of two "
             "SHMs are covered too.")},
        {50, // SOUND WAVES
         QStringLiteral(
             "Sound is a longitudinal mechanical wave of compressions and rarefactions that needs "
             "a medium to travel. This topic derives the speed of sound in solids, liquids and "
             "gases, Newton's formula with Laplace's correction, and the effects of temperature, "
             "humidity and pressure on the speed in air. Sound is described both as a displacement "
             "wave and as a pressure wave a quarter of a cycle out of phase with it. Students "
             "study intensity, the decibel scale of loudness, and how pitch and quality depend on "
             "frequency and overtones. Reflection of sound gives echoes, and standing waves in "
             "open and closed organ pipes give the fundamental and its harmonics, with the end "
             "correction; the resonance tube method for the speed of sound is explained.")},
        {22, // STATIONARY WAVES [TRANSVERSE & LONGITUDITAL]
         QStringLiteral(
             "Stationary waves form when two identical waves travel in opposite directions through "
             "the same medium, most often a wave and its own reflection. The result does not "
             "travel: it has fixed nodes of zero displacement and antinodes of largest "
             "displacement, a quarter of a wavelength apart, and its energy stays trapped between "
             "the nodes. This topic derives the equation of a standing wave and applies it to "
             "transverse waves on strings fixed at both ends or at one end, giving the allowed "
             "modes, the harmonics and the laws of vibrating strings tested with a sonometer and "
             "in Melde's experiment. For longitudinal waves in air columns it treats pipes open at "
             "both ends and closed at one end, displacement and pressure nodes, and the conditions "
             "for resonance.")},
        {12, // SURFACE TENSTION AND VISCOSITY
         QStringLiteral(
             "Surface tension and viscosity are two properties of liquids that come from the "
             "forces between molecules. Surface tension makes a liquid surface behave like a "
             "stretched membrane: students learn surface energy, the excess pressure inside drops "
             "and bubbles, the angle of contact and why water wets glass while mercury does not, "
             "and the capillary rise h = 2T cos(theta)/(rho g r). The work done in forming or "
             "splitting drops and the forces on floating needles and plates are calculated. "
             "Viscosity is the internal friction of a flowing fluid; Newton's law of viscosity, "
             "the coefficient of viscosity, streamline and turbulent flow with the Reynolds "
             "number, Poiseuille's equation, and Stokes' law with the terminal velocity of a "
             "falling sphere are covered.")},
        {27, // THE LENS
         QStringLiteral(
             "A lens refracts light at two curved surfaces to form images, and this topic studies "
             "thin convex and concave lenses. Starting from refraction at a single surface, "
             "students derive the lens maker's formula, which gives the focal length from the "
             "radii of curvature and the refractive index, and the thin lens formula 1/v - 1/u = "
             "1/f with the magnification. Ray diagrams show where real and virtual images form for "
             "every position of the object. The power of a lens in dioptres, lenses in contact and "
             "separated by a distance, a lens placed in a liquid, silvered lenses that act as "
             "mirrors, and the displacement method for the focal length are treated, along with "
             "defects of images such as spherical and chromatic aberration.")},
        {28, // THE PRISM
         QStringLiteral(
             "A prism is a transparent body with two plane faces inclined at an angle, and this "
             "topic follows a ray through it. Students relate the angle of the prism, the angles "
             "of incidence and emergence and the angle of deviation, and show that the deviation "
             "is least when the ray passes through symmetrically, which gives the refractive index "
             "in terms of the prism angle and the angle of minimum deviation. A thin prism "
             "deviates light by (n - 1)A. Because the refractive index depends on wavelength, a "
             "prism disperses white light into a spectrum; angular dispersion and dispersive power "
             "are defined, and combinations of prisms giving dispersion without deviation or "
             "deviation without dispersion are designed. The condition for no emergent ray is also "
             "found.")},
        {15, // THERMODYNAMIC PROCESSES
         QStringLiteral(
             "Thermodynamic processes describe how a gas changes from one equilibrium state to "
             "another. This topic starts with internal energy, heat and work, and the first law of "
             "thermodynamics, dQ = dU + dW, with its sign conventions and the work done as the "
             "area under a P-V curve. Students then treat isochoric, isobaric, isothermal and "
             "adiabatic processes, the relation PV^gamma = constant for a reversible adiabatic "
             "change, and the work, heat and change in internal energy in each. Molar specific "
             "heats at constant volume and at constant pressure, Mayer's relation Cp - Cv = R, "
             "polytropic processes and cyclic processes on P-V, P-T and V-T diagrams are covered, "
             "together with free expansion and the efficiency of simple cycles.")},
        {21, // TRAVELLING WAVES [TRANSVERSE & LONGITUDINAL]
         QStringLiteral(
             "A travelling wave carries energy and a pattern of disturbance through a medium "
             "without carrying the medium along. This topic separates transverse waves, in which "
             "the particles move across the direction of travel, from longitudinal waves, in which "
             "they move along it. Students write the equation of a harmonic wave, y = A sin(kx - "
             "wt), identify amplitude, wavelength, frequency, wave number and phase, and tell "
             "particle velocity from wave velocity. The speed of a transverse wave on a string, "
             "sqrt(T/mu), is derived, with the power and intensity carried by a wave. The "
             "reflection and transmission of waves at a fixed end, a free end and the junction of "
             "two strings, with the phase change on reflection, and the principle of superposition "
             "are studied.")},
        {29, // WAVE OPTICS
         QStringLiteral(
             "Wave optics treats light as a wave to explain effects that ray optics cannot. "
             "Huygens' principle of secondary wavelets is used to derive the laws of reflection "
             "and refraction. Young's double-slit experiment shows the interference of light from "
             "coherent sources: students find the fringe width, the positions of bright and dark "
             "fringes, the shift caused by a thin glass sheet placed over one slit, and "
             "interference in thin films such as soap bubbles and oil layers. Diffraction at a "
             "single slit gives a central maximum twice as wide as the others and limits the "
             "resolving power of optical instruments. Polarisation shows that light is a "
             "transverse wave; Malus' law and Brewster's angle for polarisation by reflection are "
             "covered.")},
        {6, // WORK POWER & ENERGY
         QStringLiteral(
             "Work, power and energy give a second way to solve mechanics problems, often simpler "
             "than working with forces and accelerations. Work is the dot product of force and "
             "displacement, computed for constant and variable forces, including the area under a "
             "force-displacement graph. The work-energy theorem says that the net work done on a "
             "body equals its change in kinetic energy. Students learn the difference between "
             "conservative and non-conservative forces, the potential energy of gravity and of "
             "springs, and the relation F = -dU/dx with stable, unstable and neutral equilibrium. "
             "The conservation of mechanical energy and its use with friction and in a vertical "
             "circle, power as the rate of doing work and the efficiency of machines complete the "
             "topic.")},
        {38, // X-RAYS
         QStringLiteral(
             "X-rays are electromagnetic waves of very short wavelength produced when fast "
             "electrons strike a metal target. This topic describes the Coolidge tube, in which "
             "the tube voltage sets the speed of the electrons and the filament current sets their "
             "number and so the intensity. The X-ray spectrum has a continuous part, from braking "
             "radiation, whose shortest wavelength, hc/eV, depends only on the accelerating "
             "voltage, and sharp characteristic lines such as K-alpha and K-beta, given out when "
             "electrons fill vacancies in inner shells. Moseley's law links the frequency of these "
             "lines to the atomic number and fixed the order of elements in the periodic table. "
             "The absorption of X-rays, their hardness and their uses in medicine and in the study "
             "of crystals are also covered.")},
    };
    // Returned by reference, since a copy would rebuild a vector of 51 entries for each lookup.
    // The characters of the texts are QStringLiteral data laid down at compile time, so building
    // the table allocates room for the entries but not for the texts. Callers should look entries
    // up by number and not by position: a topic added in its alphabetical place moves every entry
    // after it.
    return table;
}

// Walks the table from the front, because its order is by name and a binary search on the number
// would miss entries. Looking for 36, such a search would start at the middle entry, 49, go left,
// meet 35, go right, and never reach 36, which stands at the very front. The walk costs at most 51
// integer comparisons. To make it faster, sort the entries by number or add a map; changing only
// the loop is not enough.
QString topicDescription(std::int64_t id)
{
    // Entries are taken by const reference, so passing over one copies neither its number nor its
    // text. Number 36 is met at the first step and 38 at the 51st; a number the table lacks, such
    // as 20, costs the full walk. If a number were entered twice, nothing would report it: the
    // earlier entry would answer and the later one would never be reached.
    for (const TopicDescription& entry : topicDescriptionTable()) {
        // Integers are compared, so the way the id was written no longer matters: "36", "+36" and
        // "036" have all become 36 in readTopicId. The returned QString shares its characters with
        // the table entry, as Qt strings do until one of them is changed. A caller that edits its
        // copy therefore leaves the table as it was.
        if (entry.id == id)
            return entry.text;
    }
    // A number without an entry is an ordinary result and not an error: 0, a negative number, 20,
    // 45, 47 and anything from 55 up end here. The string is null, for which isEmpty() is true,
    // and topicToCard passes it on as the card's description. No entry has an empty text, so an
    // empty result does tell a caller that the number is not in the table.
    return QString();
}

// Accepts one optional sign followed by at least one digit from 0 to 9, and nothing else. The text
// is checked before it is converted because QString::toLongLong alone is more lenient: it ignores
// white space around a number, so " 36" would pass as 36, while here it gives no value. Accepted
// are "36", "-4", "+7" and "007", the last as 7. Refused are "", "+", "3.0", "1e3", "12a" and
// numbers that do not fit in 64 bits. An empty optional reports the refusal, and the caller
// decides what it means.
std::optional<std::int64_t> readTopicId(const QString& id)
{
    // The position of the first character that must be a digit: 1 behind a sign, otherwise 0. The
    // conditional binds more loosely than ||, so both sign tests together choose between the two.
    // Only one sign is stepped over: in "+-5" the minus at position 1 still has to pass the digit
    // check, and fails it. For an empty string both tests are false, which gives 0.
    const qsizetype digitsFrom = id.startsWith(u'-') || id.startsWith(u'+') ? 1 : 0;
    // Refuses text without a single digit: "" has size 0 with digitsFrom 0, and a lone "-" has
    // size 1 with digitsFrom 1. The loop below would run zero times for both and so find nothing
    // wrong with them, which is why the demand for at least one digit stands apart. Past this line
    // there is a character to check at digitsFrom.
    if (id.size() == digitsFrom)
        return std::nullopt;
    // Starts behind the sign, which would itself fail the digit test: for "-12" it looks at
    // positions 1 and 2, for "12" at 0 and 1. The first character that is no digit ends the
    // function, so the conversion below only sees text that passed as a whole. The index is
    // signed, as size() is, so the comparison does not mix signed and unsigned numbers.
    for (qsizetype i = digitsFrom; i < id.size(); ++i) {
        // Compares with the characters '0' and '9' and not through QChar::isDigit, which also says
        // yes to the decimal digits of other scripts. The ten digits stand side by side in
        // Unicode, so two comparisons cover them. In "3.0" the point at position 1 lies below '0';
        // in "12a" the letter at position 2 lies above '9'. A space at either end lies below '0'
        // and is refused the same way.
        if (id.at(i) < u'0' || id.at(i) > u'9')
            return std::nullopt;
    }
    // Set by the conversion in the next statement. After the checks above the text is a
    // well-formed decimal number, so the one reason left for ok to end up false is a number too
    // large or too small for the type.
    bool ok = false;
    // Reads in base 10, the default, so leading zeros do not switch to octal: "010" is 10, not 8.
    // The whole text is converted, sign included; digitsFrom only moved the start of the check, so
    // "-4" comes out as -4. The limits are those of a signed 64-bit number: "9223372036854775807"
    // is accepted, while "9223372036854775808", one more, sets ok to false.
    const qlonglong value = id.toLongLong(&ok);
    // ok decides and not the value: a failed conversion returns 0, yet "0" is a whole number that
    // must come back as 0. The optional type is spelled out because the two branches of a
    // conditional need a common type, which a plain number and std::nullopt do not have. It also
    // takes qlonglong over into std::int64_t; the two can be different types to the compiler, but
    // both hold 64 signed bits, so no value changes on the way.
    return ok ? std::optional<std::int64_t>(value) : std::nullopt;
}

// Builds the card for both overloads below. The id does two jobs: its number finds the
// description, while its text goes onto the card unchanged, so "+36" gets the alternating current
// text and the card still receives "+36". The name plays no part in the lookup: a renamed topic
// keeps its description, and a familiar name under another number gets the text of that number.
// The outcome is either a card or json::ReadError, without a half-filled card in between.
ULVOCardModel topicToCard(const QString& id, const QString& name)
{
    // Done first, so that a refused id ends the work before the name, the settings or the table
    // are touched. The number is kept beside the text and does not replace it, because the lookup
    // needs an integer and the card takes the id as it was received.
    const std::optional<std::int64_t> key = readTopicId(id);
    // Tests whether there is a number and not whether it is zero: "0" passes and simply finds no
    // description. The exception is for an empty id, a lone sign, a character that is no digit, or
    // a number beyond 64 bits, all with the same message. An unknown number such as 20 does not
    // throw. Neither overload below catches it, so it reaches the code that converts the result:
    // in a loop over many results, one such id ends the loop unless the loop itself catches.
    if (!key)
        throw json::ReadError("topic id is not a whole number");
    // The arguments are the id as received, the name passed through capitalizeFirstLetter, the
    // instructor name and the description. The instructor name comes from the build settings and
    // not from the topic, and it is asked for again on each call, so nothing here has to be
    // refreshed if current() answers differently later. Reading *key relies on the check above, as
    // an empty optional has no value to read. For id "1" the description is the kinematics text;
    // for "47" it is empty and the card is made all the same.
    return ULVOCardModel(id, capitalizeFirstLetter(name), BuildSettings::current().instructorName,
                         topicDescription(*key));
}

// Takes a topic of the course response and leaves every rule to the common form above. Keep it a
// plain hand-over: a check or a change of the name added here would make the same topic come out
// differently depending on the response it arrived in.
ULVOCardModel topicToCard(const PhysicsCourseTopicsResponseModelResult& result)
{
    // Two arguments select the id-and-name form, so this is not a call to itself. A
    // json::ReadError thrown there passes through unchanged.
    return topicToCard(result.id, result.name);
}

// The same hand-over for a topic of the subject response. The compiler picks the overload by the
// type of the result, so calling code writes topicToCard(result) for either response. The two
// types are joined only by both having an id and a name; a further response type needs its own
// small overload, and a field renamed in one model touches only the overload for that model.
ULVOCardModel topicToCard(const AllTopicsForSubjectResponseModelResult& result)
{
    // Only the id and the name are read, so the card depends on nothing else in the result. A
    // topic that arrives in both responses with the same id and name therefore gives the card the
    // same arguments, as long as the build settings are the same.
    return topicToCard(result.id, result.name);
}

} // namespace ulvo
